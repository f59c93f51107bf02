#include "sandbox/kingdom/Names.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "sandbox/kingdom/Lords.pb.h"

namespace lantern::sandbox::names {
namespace {

/// Chinese lords: the house, then the given name, with nothing between.
constexpr std::array<std::string_view, 24> houses{"林", "陈", "苏", "顾", "沈", "叶", "萧", "柳",
                                                  "秦", "楚", "韩", "宋", "云", "白", "江", "石",
                                                  "穆", "凌", "温", "方", "谢", "岳", "霍", "燕"};

constexpr std::array<std::string_view, 24> givenNames{
    "青岚", "子墨", "长风", "若溪", "北辰", "映雪", "听松", "远山", "明月", "寒舟", "惊鸿", "半夏",
    "临渊", "南星", "晚晴", "破军", "清歌", "夜阑", "知秋", "凌霄", "望舒", "拾光", "踏雪", "归鸿"};

/// Chinese and English alliances: a realm and a band, each in both languages.
struct Pair {
    std::string_view chinese;
    std::string_view english;
};

constexpr std::array<Pair, 26> realms{{
    {"苔灯", "Mosslight"}, {"铁壁", "Ironwall"},   {"星河", "Starriver"},  {"赤焰", "Emberflame"},
    {"风语", "Windspeak"}, {"霜狼", "Frostwolf"},  {"青龙", "Azuredrake"}, {"白鹿", "Whitehart"},
    {"落日", "Sunfall"},   {"雷鸣", "Thunder"},    {"长夜", "Longnight"},  {"翠谷", "Greenvale"},
    {"金乌", "Goldcrow"},  {"玄武", "Blackshell"}, {"银月", "Silvermoon"}, {"烈风", "Galeborn"},
    {"深林", "Deepwood"},  {"苍鹰", "Greyhawk"},   {"流云", "Driftcloud"}, {"磐石", "Bedrock"},
    {"暮光", "Twilight"},  {"曙光", "Dawnbreak"},  {"潮汐", "Tidewater"},  {"荆棘", "Thornfield"},
    {"飞羽", "Swiftwing"}, {"古灯", "Oldlantern"},
}};

constexpr std::array<Pair, 8> bands{{
    {"联盟", "League"},
    {"军团", "Legion"},
    {"之盾", "Shield"},
    {"守望", "Watch"},
    {"同盟", "Pact"},
    {"骑士团", "Order"},
    {"兄弟会", "Kin"},
    {"远征军", "Host"},
}};

/// The names of a language other than Chinese: its houses and given names, and but for English, whose
/// alliances come of the realms and bands above, its alliances, each short enough to carry the round's
/// numeral within an alliance name's 16 bytes.
struct Book {
    std::array<std::string_view, 24> houses;
    std::array<std::string_view, 24> givenNames;
    std::array<std::string_view, 26> alliances;
    /// The house comes before the given name.
    bool houseFirst = false;
    /// A woman's house takes the woman's ending.
    bool housesAgree = false;
};

const Book english{
    .houses = {"Ashford",     "Blackwood",   "Thornton",    "Hawthorne", "Merriweather", "Greymoor",
               "Stonebridge", "Fairwind",    "Ravenscroft", "Oakheart",  "Silverbrook",  "Wexley",
               "Holloway",    "Brightwater", "Kingsley",    "Dunmore",   "Whitlock",     "Ironside",
               "Fellbrook",   "Marlowe",     "Harrowgate",  "Caldwell",  "Winterbourne", "Larkspur"},
    .givenNames = {"Edmund",   "Rosalind",  "Gareth", "Isolde",  "Tristan", "Elinor", "Alaric",  "Maude",
                   "Percival", "Gwendolyn", "Roland", "Beatrix", "Cedric",  "Adela",  "Godric",  "Rowena",
                   "Oswin",    "Mabel",     "Lionel", "Cecily",  "Aldous",  "Wynne",  "Bertram", "Linnet"},
};

const Book german{
    .houses = {"Eichenhain", "Falkenstein", "Sturmfels", "Rabenau",     "Lindenberg",  "Wolfsberg",
               "Birkenfeld", "Steinmark",   "Hohenwald", "Morgenstern", "Silberbach",  "Ulmental",
               "Adlerhorst", "Tannenburg",  "Greifenau", "Eisenhart",   "Weidenbrück", "Brunnhof",
               "Dornbach",   "Waldeck",     "Rosenhain", "Drachenfels", "Schwanthal",  "Lerchenfeld"},
    .givenNames = {"Konrad",   "Greta",     "Friedrich", "Liesel",   "Ulrich",   "Hedwig",
                   "Dietrich", "Mathilde",  "Gottfried", "Adelheid", "Reinhard", "Irmgard",
                   "Leopold",  "Brunhilde", "Siegfried", "Walburga", "Heinrich", "Elsbeth",
                   "Lothar",   "Gisela",    "Wolfram",   "Ottilie",  "Eberhard", "Rosalinde"},
    .alliances = {"Mooslicht",   "Eisenwall",     "Sternstrom", "Glutflamme", "Windruf",   "Frostwolf",
                  "Azurdrache",  "Weißhirsch",    "Sonnenfall", "Donnerhall", "Langnacht", "Grüntal",
                  "Goldkrähe",   "Schwarzschild", "Silbermond", "Sturmkind",  "Tiefwald",  "Graufalke",
                  "Wolkenzug",   "Felsgrund",     "Dämmerung",  "Morgenrot",  "Gezeiten",  "Dornenfeld",
                  "Flinkflügel", "Altlaterne"},
};

const Book french{
    .houses = {"de Valmont", "Montfort",   "de Rochefort", "Beaulieu",  "Duval",       "de Clairbois",
               "Montclair",  "Boisvert",   "de Hautecour", "Belcourt",  "Valcourt",    "Fontaine",
               "Desmarais",  "Rochebrune", "de Brissac",   "Chênevert", "Mirabel",     "de Sombreval",
               "Lafleur",    "de Vaudrey", "Aubépine",     "Froidmont", "de Mortemer", "Sauveterre"},
    .givenNames = {"Aimeric",  "Blanche",  "Gauthier", "Isabeau",  "Thibault",   "Aliénor",
                   "Bertrand", "Margot",   "Roland",   "Clémence", "Enguerrand", "Héloïse",
                   "Godefroy", "Mathilde", "Arnaud",   "Sibylle",  "Lancelin",   "Perrine",
                   "Tristan",  "Aude",     "Baudouin", "Yolande",  "Renaud",     "Jehanne"},
    .alliances = {"Feu Follet",    "Mur de Fer",    "Voie Lactée",  "Flamme Vive",  "Voix du Vent",
                  "Loup de Givre", "Dragon d'Azur", "Cerf Blanc",   "Couchant",     "Tonnerre",
                  "Longue Nuit",   "Val Vert",      "Corbeau d'Or", "Écu Noir",     "Lune d'Argent",
                  "Bourrasque",    "Bois Profond",  "Faucon Gris",  "Nuée Errante", "Roc Ancien",
                  "Crépuscule",    "Aube Nouvelle", "Marée Haute",  "Ronceval",     "Aile Vive",
                  "Lanterne"},
};

const Book russian{
    .houses = {"Соколов",  "Волков",   "Белозёров", "Громов",     "Орлов",     "Морозов",
               "Ветров",   "Зорин",    "Медведев",  "Лебедев",    "Соболев",   "Вершинин",
               "Кречетов", "Рябинин",  "Светлов",   "Острожский", "Туманов",   "Беркутов",
               "Калинин",  "Берестов", "Добрынин",  "Полозов",    "Ладожский", "Ясенев"},
    .givenNames = {"Ярослав", "Василиса", "Святослав", "Милана",   "Всеволод", "Любава",
                   "Ратибор", "Дарина",   "Мстислав",  "Злата",    "Радомир",  "Снежана",
                   "Богдан",  "Ольга",    "Глеб",      "Есения",   "Владимир", "Мирослава",
                   "Борис",   "Ксения",   "Тимофей",   "Веселина", "Игорь",    "Полина"},
    .alliances = {"Светоч", "Оплот",  "Звезда", "Пламя",  "Ветер", "Волки", "Беркут", "Витязи", "Заря",
                  "Гроза",  "Сумрак", "Бор",    "Кречет", "Щит",   "Луна",  "Буря",   "Вьюга",  "Соколы",
                  "Метель", "Гранит", "Искра",  "Утёс",   "Барсы", "Стяг",  "Орлы",   "Рать"},
    .housesAgree = true,
};

const Book turkish{
    .houses = {"Yıldırım", "Demirkan", "Karaca", "Akdoğan",  "Aslanbey", "Gökalp",   "Tunçer", "Bozkurt",
               "Kılıç",    "Kayalı",   "Yüce",   "Ertuğrul", "Demirci",  "Akyıldız", "Şahin",  "Karahan",
               "Güneş",    "Toprak",   "Ayhan",  "Korkmaz",  "Çelik",    "Ormanlı",  "Tekin",  "Sarıkaya"},
    .givenNames = {"Alp",   "Aylin",   "Kaan",   "Defne", "Tarkan", "Elif",   "Baran", "Selin",
                   "Oğuz",  "Yasemin", "Atilla", "Ceren", "Bora",   "Gökçe",  "Timur", "Nilüfer",
                   "Kerem", "Aslı",    "Doruk",  "Ilgın", "Tolga",  "Berrak", "Orhan", "Derya"},
    .alliances = {"Yosun Feneri", "Demir Duvar", "Yıldız Nehri", "Kor Alev", "Rüzgar Sesi", "Ayaz Kurt",
                  "Mavi Ejder",   "Ak Geyik",    "Gün Batımı",   "Yıldırım", "Uzun Gece",   "Yeşil Vadi",
                  "Altın Karga",  "Kara Kalkan", "Gümüş Ay",     "Fırtına",  "Derin Orman", "Boz Şahin",
                  "Gezgin Bulut", "Ana Kaya",    "Akşam Vakti",  "Şafak",    "Gelgit",      "Dikenli Yol",
                  "Çevik Kanat",  "Eski Fener"},
};

const Book vietnamese{
    .houses = {"Nguyễn", "Trần", "Lê",     "Phạm", "Hoàng", "Huỳnh", "Phan",  "Vũ",
               "Võ",     "Đặng", "Bùi",    "Đỗ",   "Hồ",    "Ngô",   "Dương", "Lý",
               "Đinh",   "Lâm",  "Trương", "Mai",  "Tô",    "Cao",   "Quách", "Tạ"},
    .givenNames = {"Thanh Phong", "Minh Nguyệt", "Hải Đăng",   "Ngọc Lan",  "Bảo Long",  "Tuyết Mai",
                   "Anh Dũng",    "Thu Hà",      "Trường Sơn", "Hoài An",   "Quang Huy", "Diệu Linh",
                   "Đức Thắng",   "Phương Thảo", "Chí Thanh",  "Bích Ngọc", "Tuấn Kiệt", "Lan Anh",
                   "Nhật Minh",   "Hồng Nhung",  "Gia Huy",    "Mỹ Duyên",  "Khánh Duy", "Thiên Kim"},
    .alliances = {"Đèn Rêu",    "Tường Sắt",  "Sông Sao",   "Lửa Hồng",    "Gió Hát",    "Sói Băng",
                  "Rồng Xanh",  "Hươu Trắng", "Hoàng Hôn",  "Sấm Sét",     "Đêm Dài",    "Thung Xanh",
                  "Quạ Vàng",   "Khiên Đen",  "Trăng Bạc",  "Cuồng Phong", "Rừng Sâu",   "Ưng Xám",
                  "Mây Trôi",   "Đá Tảng",    "Chạng Vạng", "Bình Minh",   "Thủy Triều", "Đồng Gai",
                  "Cánh Nhanh", "Đèn Cổ"},
    .houseFirst = true,
};

const Book thai{
    .houses = {"ศรีสุข",   "ทองดี",    "แก้วมณี",   "ใจกล้า",   "พงษ์ไพร",  "สายฟ้า", "เพชรงาม", "ดวงแก้ว",
               "รุ่งเรือง", "ศิลาทอง",  "วงศ์สวัสดิ์", "ชัยชนะ",   "คงกระพัน", "บุญมา",  "แสงทอง",  "สุริยวงศ์",
               "ภูเขียว",  "เหล็กกล้า", "นาคทอง",  "จันทร์หอม", "มั่นคง",    "ฟ้าใส",  "พรหมมา",  "เทพรักษ์"},
    .givenNames = {"อาทิตย์", "มาลี",   "ธนา", "ดารา", "ภูผา",  "จันทร์เพ็ญ", "กล้า", "บุษบา",
                   "เพชร",  "ลำดวน", "สิงห์", "ปรียา", "วายุ",  "รัตนา",    "ไพร", "อรุณี",
                   "เดชา",  "กุหลาบ", "ทิวา", "นภา",  "เกริก", "พิกุล",     "ศักดิ์", "ขวัญ"},
    .alliances = {"เสือ", "ช้าง", "ครุฑ",  "นาคา", "เพชร", "ดารา", "เมฆา", "ภูผา", "วายุ",
                  "หงส์", "พายุ", "ธารา", "อสูร",  "ราหู",  "อรุณ",  "ศศิ",   "นที",  "ทอง",
                  "ไพร", "ฟ้า",  "หิน",   "คชา",  "พญา",  "กาฬ",  "ป่า",   "ดาว"},
};

const Book arabic{
    .houses = {"الهاشمي",  "النجدي",   "الحارثي",  "الشمري",   "العتيبي", "البدري",  "الصقر",   "النعيمي",
               "الزهراني", "القحطاني", "الأنصاري", "الحمداني", "العامري", "التميمي", "المهيري", "الكعبي",
               "الدوسري",  "الراشد",   "الفهد",    "الجابر",   "المنصور", "الغامدي", "الظاهري", "السويدي"},
    .givenNames = {"خالد", "ليلى", "طارق", "سلمى",   "زياد", "نور",  "فارس", "ريم",
                   "عمر",  "هند",  "سيف",  "ياسمين", "حمزة", "لينا", "نزار", "مريم",
                   "عادل", "سارة", "مالك", "دانة",   "كريم", "جود",  "رائد", "هالة"},
    .alliances = {"الفنار", "الصقور", "النجوم", "الجمر", "الريح",  "الذئاب", "النسور", "الغيث",  "الغسق",
                  "الرعد",  "القمر",  "الوادي", "الشهب", "الدروع", "الليث",  "البرق",  "النخيل", "الأسود",
                  "السحاب", "الصخر",  "الشمس",  "الفجر", "الحرس",  "الجبل",  "السيوف", "الضياء"},
};

/// The book of a language whose alliances have names of their own: none for Chinese and English.
const Book* bookOf(Language language) {
    switch (language) {
        case Language::German: return &german;
        case Language::French: return &french;
        case Language::Russian: return &russian;
        case Language::Turkish: return &turkish;
        case Language::Vietnamese: return &vietnamese;
        case Language::Thai: return &thai;
        case Language::Arabic: return &arabic;
        case Language::Chinese:
        case Language::English: return nullptr;
    }
    return nullptr;
}

template <class List>
const auto& pick(const List& list, std::size_t index) {
    return list[index % list.size()];
}

/// The realm's initial, then two letters that no other alliance of the first 676 has.
std::string tagOf(std::string_view realm, int number) {
    std::string tag(1, realm.front());
    tag += static_cast<char>('A' + number / 26 % 26);
    tag += static_cast<char>('A' + number % 26);
    return tag;
}

/// A Russian woman bears her house's name with the woman's ending: Соколов, Соколова; Острожский, Острожская.
std::string houseOf(const Book& book, std::string_view house, std::string_view given) {
    std::string name(house);
    if (!book.housesAgree || !(given.ends_with("а") || given.ends_with("я"))) return name;
    if (name.ends_with("ский")) return name.substr(0, name.size() - std::string_view("ий").size()) + "ая";
    return name + "а";
}

}  // namespace

std::string lord(Language language, int number, int shift) {
    // Every pair of house and given name comes once in 576 lords, and neighbours share neither; past that a
    // numeral keeps them apart.
    const auto house = static_cast<std::size_t>(number + shift);
    const auto given =
        static_cast<std::size_t>(number + number / static_cast<int>(houses.size()) + shift / 7);
    const std::string round = number >= 576 ? std::to_string(number / 576 + 1) : "";
    if (language == Language::Chinese)
        return std::string(pick(houses, house)) + std::string(pick(givenNames, given)) + round;

    const Book& book = language == Language::English ? english : *bookOf(language);
    const std::string_view own = pick(book.givenNames, given);
    const std::string family = houseOf(book, pick(book.houses, house), own);
    const std::string name =
        book.houseFirst ? family + " " + std::string(own) : std::string(own) + " " + family;
    return round.empty() ? name : name + " " + round;
}

/// The first of the names that an alliance may take: at most 16 bytes.
std::string firstThatFits(std::initializer_list<std::string> names) {
    constexpr std::size_t longestName = 16;
    const auto fits =
        std::ranges::find_if(names, [](const std::string& name) { return name.size() <= longestName; });
    return fits == names.end() ? *std::prev(names.end()) : *fits;
}

/// Past the first round of realms, a numeral keeps the names apart, and stands in for the band or the space
/// where the name would grow too long.
AllianceName alliance(Language language, Random& random, int number, int shift) {
    const auto index = static_cast<std::size_t>(number + shift);
    const Pair& realm = pick(realms, index);
    const Pair& band = pick(bands, static_cast<std::size_t>(random.between(0, std::ssize(bands) - 1)));
    const std::string tag = tagOf(realm.english, number);
    const std::string english = std::string(realm.english);
    if (number < static_cast<int>(realms.size())) {
        if (const Book* book = bookOf(language)) return {std::string(pick(book->alliances, index)), tag};
        if (language == Language::Chinese)
            return {std::string(realm.chinese) + std::string(band.chinese), tag};
        return {english + std::string(band.english), tag};
    }
    const std::string round = std::to_string(number / realms.size() + 1);
    if (const Book* book = bookOf(language)) {
        const std::string name(pick(book->alliances, index));
        return {firstThatFits({name + " " + round, name + round, english + round}), tag};
    }
    if (language == Language::Chinese) {
        const std::string name(realm.chinese);
        return {firstThatFits({name + std::string(band.chinese) + round, name + round}), tag};
    }
    return {english + round, tag};
}

Language languageOf(const Lord& lord, std::string_view name) {
    if (lord.has_language()) return static_cast<Language>(lord.language());
    return name == lord.name_zh() ? Language::Chinese : Language::English;
}

}  // namespace lantern::sandbox::names
