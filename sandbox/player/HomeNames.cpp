/*
 * Picks a new account's first name from fixed lists, with the account's id as the only source of
 * choice. English joins one of 8 heads to one of 8 tails, which gives 64 names; the other
 * languages have 16 whole names each. The same id and language give the same name, and names
 * repeat once the ids run past the end of a list. Keeping names apart between players is therefore
 * left to the caller.
 */
#include "sandbox/player/HomeNames.h"

#include <fmt/core.h>

#include <array>
#include <string_view>

namespace lantern::sandbox::names {
namespace {

using Places = std::array<std::string_view, 16>;

/// English names are put together from a head and a tail, as they always were, so that old accounts and
/// new ones are called alike.
constexpr std::array englishHeads{"Alder", "Briar", "Fern", "Hazel", "Heather", "Rowan", "Thorn", "Willow"};
// The head changes with every id and the tail only after all the heads have been used, so the
// order of both lists decides which name an id gets.
constexpr std::array englishTails{"brook", "dale", "field", "ford", "mere", "vale", "wick", "wood"};

// Places has a fixed size of 16. A longer list does not compile, but a shorter one does and leaves
// empty names at its end, so a name that is removed needs another in its place.
constexpr Places chinese{"苔溪", "柳岸", "石桥", "松风", "竹影", "梅岭", "荷塘", "枫林",
                         "云岫", "雾谷", "杏村", "桃源", "兰亭", "菊篱", "苇渡", "霜堤"};

// Some editors show these lines from right to left. The order in the array is the order in which
// the characters are stored, not the one seen on the screen.
constexpr Places arabic{"وادي الندى",   "عين الطحلب",   "تل الصفصاف",  "روضة الزيتون",
                        "نبع السرو",    "سهل الخزامى",  "جبل الأرز",   "ضفة النخيل",
                        "بستان الرمان", "مرج الريحان",  "كثيب الذهب",  "واحة القمر",
                        "ظل البلوط",    "غدير الصنوبر", "حقل السنابل", "قرية الياسمين"};

constexpr Places german{"Dornbach",    "Moosgrund", "Erlenfeld",    "Birkenhain", "Haselbrunn", "Weidenhof",
                        "Eschental",   "Heidemoor", "Lindenfurt",   "Tannwald",   "Farnhausen", "Ulmenried",
                        "Buchenstein", "Ahornsee",  "Kiefernbrück", "Rosenau"};

constexpr Places french{"Boisjoli",    "Clairval", "Beaurivage", "Fontmousse",  "Valfleuri",  "Roncebois",
                        "Hautepierre", "Prévert",  "Belleaune",  "Chênefort",   "Saulebrune", "Mirecourt",
                        "Fougeraie",   "Bruyères", "Valmoussu",  "Rochefeuille"};

constexpr Places russian{"Берёзовка", "Ольховка",  "Вербино",   "Ясенево",  "Липовка", "Мшанка",
                         "Ручьёво",   "Калиновка", "Рябиновка", "Сосновка", "Ивняки",  "Верескино",
                         "Тополёво",  "Дубрава",   "Клёново",   "Осинки"};

constexpr Places turkish{"Yeşilköy",    "Karaağaç", "Söğütlü",  "Çamlıca", "Dereboyu", "Ihlamurlu",
                         "Kayalıpınar", "Meşeli",   "Gülbahçe", "Yosunlu", "Akçaağaç", "Çınarlı",
                         "Kızılcık",    "Dutluca",  "Erikli",   "Fındıklı"};

constexpr Places vietnamese{"Suối Rêu",  "Đồi Thông", "Bến Liễu",   "Làng Tre", "Xóm Trúc", "Đồng Lúa",
                            "Thung Mây", "Bãi Lau",   "Rừng Phong", "Gò Đào",   "Vườn Cúc", "Núi Đá",
                            "Bến Sương", "Đầm Lan",   "Dốc Mai",    "Hồ Sen"};

constexpr Places thai{"บ้านไผ่งาม", "ห้วยตะไคร่", "ดอยสนงาม", "หนองบัวทอง", "ท่าน้ำใส",   "ทุ่งทอง",
                      "หุบเขาเมฆ", "บางไทร",   "ดงมะไฟ",   "สวนดอกไม้",  "ลำธารเย็น", "เนินหินผา",
                      "บ้านโพธิ์",   "ริมคลอง",   "ป่าตะเคียน", "นาดอกบัว"};

// The switch has no default, so a compiler that checks enum switches can point out a language
// added without a list.
const Places& placesOf(Language language) {
    switch (language) {
        case Language::Arabic: return arabic;
        case Language::German: return german;
        case Language::French: return french;
        case Language::Russian: return russian;
        case Language::Turkish: return turkish;
        case Language::Vietnamese: return vietnamese;
        case Language::Thai: return thai;
        case Language::Chinese: return chinese;
        case Language::English: break;  // Put together from its heads and tails.
    }
    // A value outside the enum ends up here. English would as well, but home deals with it before
    // asking for a list.
    return chinese;
}

}  // namespace

// In English, id 1 gives head 1 and tail 0, "Briarbrook", and id 9 gives head 1 and tail 9 / 8 =
// 1, "Briardale". Id 65 comes round to "Briarbrook" again.
std::string home(Language language, int id) {
    // The unsigned type keeps the remainders from being negative, so the index stays inside the
    // list whatever the id.
    const auto number = static_cast<std::size_t>(id);
    if (language == Language::English)
        return fmt::format("{}{}", englishHeads[number % englishHeads.size()],
                           englishTails[number / englishHeads.size() % englishTails.size()]);
    // In German, id 1 and id 17 both give "Moosgrund", as 17 % 16 = 1.
    const Places& places = placesOf(language);
    return std::string(places[number % places.size()]);
}

}  // namespace lantern::sandbox::names
