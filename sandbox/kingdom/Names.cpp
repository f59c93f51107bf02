#include "sandbox/kingdom/Names.h"

#include <array>
#include <string_view>

namespace lantern::sandbox::names {
namespace {

struct Pair {
    std::string_view chinese;
    std::string_view english;
};

constexpr std::array<Pair, 24> houses{{
    {"林", "Lin"},  {"陈", "Chen"}, {"苏", "Su"},    {"顾", "Gu"},  {"沈", "Shen"}, {"叶", "Ye"},
    {"萧", "Xiao"}, {"柳", "Liu"},  {"秦", "Qin"},   {"楚", "Chu"}, {"韩", "Han"},  {"宋", "Song"},
    {"云", "Yun"},  {"白", "Bai"},  {"江", "Jiang"}, {"石", "Shi"}, {"穆", "Mu"},   {"凌", "Ling"},
    {"温", "Wen"},  {"方", "Fang"}, {"谢", "Xie"},   {"岳", "Yue"}, {"霍", "Huo"},  {"燕", "Yan"},
}};

constexpr std::array<Pair, 24> givenNames{{
    {"青岚", "Qinglan"}, {"子墨", "Zimo"},     {"长风", "Changfeng"}, {"若溪", "Ruoxi"},
    {"北辰", "Beichen"}, {"映雪", "Yingxue"},  {"听松", "Tingsong"},  {"远山", "Yuanshan"},
    {"明月", "Mingyue"}, {"寒舟", "Hanzhou"},  {"惊鸿", "Jinghong"},  {"半夏", "Banxia"},
    {"临渊", "Linyuan"}, {"南星", "Nanxing"},  {"晚晴", "Wanqing"},   {"破军", "Pojun"},
    {"清歌", "Qingge"},  {"夜阑", "Yelan"},    {"知秋", "Zhiqiu"},    {"凌霄", "Lingxiao"},
    {"望舒", "Wangshu"}, {"拾光", "Shiguang"}, {"踏雪", "Taxue"},     {"归鸿", "Guihong"},
}};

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

template <class List>
const Pair& pick(const List& list, std::size_t index) {
    return list[index % list.size()];
}

/// The realm's initial, then two letters that no other alliance of the first 676 has.
std::string tagOf(std::string_view realm, int number) {
    std::string tag(1, realm.front());
    tag += static_cast<char>('A' + number / 26 % 26);
    tag += static_cast<char>('A' + number % 26);
    return tag;
}

}  // namespace

LordName lord(int number, int shift) {
    // Every pair of house and given name comes once in 576 lords; past that a numeral keeps them apart.
    const auto house = static_cast<std::size_t>(number + shift);
    const auto given = static_cast<std::size_t>(number / static_cast<int>(houses.size()) + shift / 7);
    const Pair& family = pick(houses, house);
    const Pair& own = pick(givenNames, given);
    LordName name{std::string(family.chinese) + std::string(own.chinese),
                  std::string(own.english) + " " + std::string(family.english)};
    if (number >= 576) {
        name.chinese += std::to_string(number / 576 + 1);
        name.english += " " + std::to_string(number / 576 + 1);
    }
    return name;
}

/// Names are one word of at most 16 bytes, as the alliances' rules take them: past the first round of
/// realms, a numeral stands in for the band.
AllianceName alliance(Random& random, int number, int shift) {
    const Pair& realm = pick(realms, static_cast<std::size_t>(number + shift));
    const Pair& band = pick(bands, static_cast<std::size_t>(random.between(0, std::ssize(bands) - 1)));
    const std::string tag = tagOf(realm.english, number);
    if (number < static_cast<int>(realms.size()))
        return {std::string(realm.chinese) + std::string(band.chinese),
                std::string(realm.english) + std::string(band.english), tag};
    const std::string round = std::to_string(number / realms.size() + 1);
    return {std::string(realm.chinese) + std::string(band.chinese) + round,
            std::string(realm.english) + round, tag};
}

}  // namespace lantern::sandbox::names
