"""The errands that quests stand for. Each comes in four qualities, which the icon's ground shows."""

from _design import ALLIANCE_QUESTS, DAILY_QUESTS, ONLINE_QUESTS

DAILY = (
    ("wheat", "抢收庄稼 | 赶在下雨前把庄稼收进谷仓。", "Bring In the Harvest | Get the crops under a roof before the rain."),
    ("well", "疏浚水井 | 让村民重新喝上清水。", "Clear the Well | Give the village clean water again."),
    ("sheep", "寻回羊群 | 羊群在山雾中走散了。", "Find the Flock | The sheep have strayed in the hill fog."),
    ("windmill", "修理风车 | 昨夜的大风吹坏了风帆。", "Mend the Mill | Last night's gale tore its sails."),
    ("lantern", "点亮路灯 | 为夜行的旅人照亮道路。", "Light the Lanterns | Show late travellers the way home."),
    ("fishing-pole", "河畔捕鱼 | 鱼群正逆流而上。", "Fish the River | The salmon are running."),
    ("beehive", "采收蜂蜜 | 蜂箱已经满了。", "Take the Honey | The hives are full."),
    ("bread", "施粥济贫 | 给贫苦的人家送去食物。", "Feed the Poor | Carry bread to those who have none."),
    ("stone-bridge", "修补石桥 | 春汛冲松了桥墩。", "Repair the Bridge | The spring flood has loosened its piers."),
    ("grapes", "采摘葡萄 | 今年会有好酒。", "Pick the Grapes | It will be a fine vintage."),
    ("quill-ink", "清点账目 | 核对本季的税收。", "Check the Ledgers | Go through the season's taxes."),
    ("boar", "围猎野猪 | 野猪拱坏了田地。", "Hunt the Boar | It has been rooting up the fields."),
    ("herbs-bundle", "采集草药 | 医师的药柜空了。", "Gather Herbs | The healer's shelves are bare."),
    ("anvil", "帮工铁匠 | 替铁匠拉一天风箱。", "Help the Smith | Work the bellows for a day."),
    ("wolf-head", "驱赶狼群 | 狼群夜里逼近了羊圈。", "Drive Off the Wolves | They circle the fold at night."),
    ("old-wagon", "护送货车 | 把货物平安送到集市。", "Escort the Wagon | See the goods safely to market."),
    ("hooded-assassin", "清剿盗匪 | 让林间小路重归太平。", "Rout the Bandits | Make the forest road safe again."),
    ("compass", "勘测边界 | 为领地绘制新的地图。", "Survey the Border | Draw a new map of your lands."),
    ("mushroom-gills", "深入苔林 | 寻找林中的稀有之物。", "Search the Mosswood | Rare things grow in its shade."),
    ("archery-target", "举办射箭赛 | 选出领地里最好的射手。", "Hold an Archery Match | Find the best shot in the realm."),
    ("footprint", "追踪足迹 | 有东西在夜里靠近过城墙。", "Follow the Tracks | Something came near the wall in the night."),
)
ALLIANCE = (
    ("coins-pile", "筹集会费 | 充实联盟的金库。", "Collect the Dues | Fill the alliance's coffers."),
    ("barrel", "运送军粮 | 给前线的盟友送去补给。", "Send Provisions | Supply your allies at the front."),
    ("wood-pile", "搭建营寨 | 为联军砍伐木料。", "Raise a Stockade | Cut timber for the allied camp."),
    ("watchtower", "修筑哨塔 | 守望联盟的边境。", "Build a Lookout | Keep watch over the alliance's border."),
    ("hammer-nails", "打造军械 | 为盟友修补兵器。", "Arm the Allies | Mend their blades and mail."),
    ("wax-seal", "传递密信 | 把盟主的信送到盟友手中。", "Carry the Letter | Take the leader's word to an ally."),
    ("camel", "护卫商队 | 保护盟友之间的商路。", "Guard the Caravan | Keep the road between allies open."),
    ("campfire", "联合巡夜 | 与盟友一同守夜。", "Share the Watch | Sit out the night beside your allies."),
    ("round-table", "出席议事 | 共商联盟大计。", "Attend the Council | Help settle the alliance's plans."),
    ("medieval-pavilion", "联合操演 | 与盟军一同操练。", "Drill Together | Train beside the allied host."),
    ("knight-banner", "高举盟旗 | 让四方都认得联盟的旗帜。", "Fly the Banner | Let every valley know your colours."),
)


def objects():
    for quests, errands in ((DAILY_QUESTS, DAILY), (ALLIANCE_QUESTS, ALLIANCE)):
        for quest_id, (_, n) in quests.items():
            yield quest_id, dict(zip(("icon", "zh", "en"), errands[n]))

    first = ONLINE_QUESTS[0]
    for quest_id in ONLINE_QUESTS:
        yield quest_id, {
            **({"icon": {"glyph": "chest", "ground": "gold"}} if quest_id == first else {"picture": first}),
            "zh": "在线宝箱 | 时间一到即可打开。",
            "en": "Mystery Chest | It opens when its time has come.",
        }
