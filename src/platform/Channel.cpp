#include "platform/Channel.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/Runtime.h"
#include "platform/NativeLayer.h"

namespace lantern {
namespace {

constexpr std::string_view DefinePlatformType = "pub_uc_android";

constexpr auto PlatformType = std::to_array<std::string_view>({
    "baidu_android",
    "norta_arb_google",
    "norta_arb_ios",
    "pub_cn_android",
    "pub_cn_ios",
    "norta_tr_google",
    "norta_tr_ios",
    "norta_arb_test",
    "cp_test",
    "pub_baidu_android",
    "pub_baidu_ios",
    "pub_uc_android",
    "pub_uc_ios",
    "pub_qihoo_android",
    "pub_qihoo_ios",
    "pub_mi_android",
    "pub_mi_ios",
    "pub_huawei_android",
    "pub_huawei_ios",
    "pub_oppo_android",
    "pub_oppo_ios",
    "pub_lenovo_android",
    "pub_lenovo_ios",
    "pub_vivo_android",
    "pub_vivo_ios",
    "pub_yyb_android",
    "pub_yyb_ios",
    "pub_wdj_android",
    "pub_wdj_ios",
    "pub_dangle_android",
    "pub_dangle_ios",
    "pub_jinli_android",
    "pub_jinli_ios",
    "pub_sougou_android",
    "pub_sougou_ios",
    "pub_anzhi_android",
    "pub_anzhi_ios",
    "pub_mz_android",
    "pub_mz_ios",
    "pub_mzw_android",
    "pub_mzw_ios",
    "pub_yyh_android",
    "pub_yyh_ios",
    "pub_mmy_android",
    "pub_mmy_ios",
    "pub_kaopu_android",
    "pub_kaopu_ios",
    "pub_pptv_android",
    "pub_pptv_ios",
    "pub_dw_android",
    "pub_dw_ios",
    "formaltest_arb_google",
    "formaltest_arb_ios",
    "formaltest_tr_google",
    "formaltest_tr_ios",
    "formaltest_pub_cn_android",
    "pub_kugou_android",
    "pub_kugou_ios",
    "pub_kf_android",
    "pub_kf_ios",
});

std::vector<std::string> productsOf(const std::string& channel) {
    if (channel == "baidu_android") return {"001", "002", "003", "004", "005"};

    std::vector<std::string> products(BaseProducts.begin(), BaseProducts.end());
    if (channel == "norta_arb_test") products.emplace_back("vum.arab.usd0.99");
    return products;
}

}  // namespace

std::string getChannel(const Runtime& runtime, const NativeLayer& native) {
    std::string channel;
    if (native.platform() == DevicePlatform::Android) channel = runtime.settings.getString("ChannelType");
    if (native.platform() == DevicePlatform::IOS) channel = native.channelID();
    return std::ranges::count(PlatformType, channel) > 0 ? channel : std::string(DefinePlatformType);
}

ChannelUrl::ChannelUrl(const std::string& channel, const Deployment& deployment) {
    const bool forIOS = channel.ends_with("_ios") || channel == "norta_arb_test";
    const char* updatePath = forIOS ? "/lantern_of_moss/update_ios/res/" : "/lantern_of_moss/update/res/";
    const char* versionPath = forIOS ? "/webapi/checkVersion.php?plat=ios" : "/webapi/checkVersion.php";
    const std::string main = "http://" + deployment.get("update_host");
    const std::string reserve = "http://" + deployment.get("update_reserve_host");

    downloadUrl = deployment.get(forIOS ? "store_page_ios" : "store_page");
    updateUrl = main + updatePath;
    updateUrl_reserve = reserve + updatePath;
    versionUrl = main + versionPath;
    versionUrl_reserve = reserve + versionPath;
    fbshareUrl = deployment.get("share_page");
    rechargePrice = productsOf(channel);
}

bool ChannelUrl::switchToReserve() {
    if (updateUrl == updateUrl_reserve) return false;
    updateUrl = updateUrl_reserve;
    return true;
}

}  // namespace lantern
