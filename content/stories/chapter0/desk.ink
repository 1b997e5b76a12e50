// The desk drops the first line and remembers each choice's index, so these choices stay sticky and unconditional.
// It offers choices only after a line: never let one choice lead straight to another.
// Each divert has a line of its own: the space before an inline one would come out as an empty bubble.
=== desk ===
值班室。
+ [ChapterStart]
    -> arrival
+ [Letters]
    -> letters
+ [Radio]
    -> radio
+ [Logbook]
    -> logbook
+ [Mug]
    -> mug
+ [Cat]
    -> cat
+ [Lamp]
    -> lamp
+ [Window]
    -> window
+ [Telescope]
    -> telescope
+ [Photo]
    -> photo

= arrival
门没锁。屋里是个戴帽子的老人。<br>他从眼镜上方看看你，<br>又看看你脚下那摊水。
“说了带伞。”\[pause\]一条干毛巾飞了过来。
“我姓关，站长，月底退休。这活儿三年没招着人，你图什么？”
+ [图个清静。]
    ~ motive = "quiet"
    “那你来错了。天上那些，一个比一个话多。”
+ [想听听它们说什么。]
    ~ motive = "listen"
    “多半是废话。”\[pause\]<br>他把椅子往你这边推了推。<br>“废话也得有人听。”
+ [启事上说管饭。]
    ~ motive = "meals"
    “实在。”\[pause\]他点点头。“只有面。”
- “桌子归你。来信在那儿，看完定个目标，再开电台。小艇在天上停着，坐这儿就能开。”
墙上的钟走到九点四十。他忽然不说话了，侧过头，对着电台。
沙沙的，\[pause=0.7\]什么也没有。
他在值班簿上写了一个字，合上。\[pause\]“我去烧水。有事电台里喊。”
-> END

= letters
{
- current_quest != "":
    \[noskip\]你把来信又翻了一遍。\[pause\]\[event=ui:quest\]
- cloud_done:
    \[noskip\]今晚的信，有一封折得特别整齐。\[pause\]\[event=ui:quest\]
- echo_done:
    \[noskip\]新到的信，纸还是热的。\[pause\]\[event=ui:quest\]
- else:
    \[noskip\]两封信，一封上有猫爪印。\[pause\]\[event=ui:quest\]
}
{ current_quest == "":
    还没定目标。不急，它们都很会等。
- else:
    窗外的天线慢慢转了过去，对准「{current_quest}」。\[pause\]去开电台吧。
}
-> END

= radio
{ current_quest:
- "":
    电台沙沙地响，不知道该听哪儿。\[pause\]先看来信，定一个目标。
    -> END
- "九点四十":
    站长搬了把凳子坐在你旁边。他刮了胡子。
    这一趟回来，他就交班了。\[pause\]{ghost_done:还想看看望远镜的话，趁现在。|那封满是引号的信，要办就趁现在。}
- "查无此星":
    指针停在两个刻度中间。那里本来不该有台。
- "云海查件":
    “小艇坏了。”站长在厨房里说。\[pause\]电台上，小艇的信号好端端地跳着。
- else:
    你从抽屉里找出耳机。那圈海绵，已经让别人的耳朵磨出了形状。
}
+ [起飞]
    \[noskip\]你戴上耳机，抬起头。\[pause=0.6\]\[event=startgame\]
+ [再等一会儿]
    你放下耳机。电台替你听着。
- -> END

= logbook
{
- ghost_done:
    你往回翻了六年。有一页写着：“下山抓药，半日。”
    底下是另一个人的字，圆圆的：\[pause\]<br>“无事。没有人动过电台。”
- cloud_done:
    你找到最底下那一本。<br>头一个“有”字写得很重，把纸都戳破了。
    往后翻，有几年的“有”字旁边，总有人用铅笔添一句：\[pause\]“犟。”
    再往后，就只有“有”了。
- echo_done:
    你写下自己的第一行：<br>“谷雨三号，已回。”
    站长的记录也都是这样，每一条后面跟着“已回”。\[pause\]只有九点四十那一条，从来不跟。
- else:
    值班簿。每一页的头一行都一样：\[pause\]“21:40，有。”
    有什么，没写。底下那一摞旧的，也全是这一行。
    最近四十页，写的是“无”。
}
-> END

= mug
{
- cloud_done:
    茶又换了一杯热的。他还是一口没动。
    你凑近看那圈胶。<br>粘得很细，还用砂纸磨过。\[pause\]<br>粘个杯子，不至于这么用心。
- echo_done:
    站长端这只杯子，从来不碰把儿，总是两只手捧着。
    你问他烫不烫。\[pause\]“烫。”
- else:
    一只红瓷杯，当年评先进得的。把儿断过，又粘上了。
    “猫碰的。”站长在厨房里说。\[pause\]你还没问。
}
-> END

= cat
{
- cloud_done:
    {站长的帽子压在它肚子底下。站长今天就没戴帽子。|被告翻了个身。它对本案没有新的补充。}
- echo_done:
    {食盆是细瓷的，比站长的碗好。<br>站长说是他爱人买的：<br>“她对猫好得没道理。”|你把手放上去。它响了起来，像一台很小的发电机。}
- else:
    {一只橘猫，名叫被告。站长说，这是第三代被告了，案子是它姥姥犯的。|被告保持沉默。}
}
-> END

= lamp
{
- cloud_done:
    灯罩里侧有一行铅笔字，得趴在桌上才看得见。
    “关有年，别趴着睡。”
- echo_done:
    从小艇上往下看，整座山就这么一点亮。\[pause\]你把灯罩朝窗口转了转。
- else:
    台灯的开关上缠着胶布，胶布上写着“别关”。
    站长说，天上的认不得路，就认这个。\[pause\]你觉得这不科学。你没关。
}
-> END

= window
{
- ghost_done:
    云缝里有个小亮点闪了一下。你说了声“{ghost_name}”。
    过了两秒，电台里也有人说：\[pause\]“{ghost_name}。”
- cloud_done:
    雨小了。月亮细细的一弯，更夫就在它背后。
    三十八万公里。一句话走过去，只要一秒多。
- echo_done:
    雨打在天线的大锅上。你听了一会儿，是挺像{rain_sound}。
- else:
    雨顺着玻璃往下爬。<br>院子里的天线仰着脸，<br>已经接了小半锅水。
}
-> END

= photo
建站那天的合影。年轻的站长站得笔直，像是来领处分的。
旁边的姑娘卷着裤腿，抱一只橘猫。猫要走，她不让，两个都拍糊了。
背面写着：<br>“左一，关有年。左二，罗小梅。\[pause\]<br>左二怀里，当时还清白。”
{ ghost_done:
    你还是看不清她的脸。不过她要是在街上喊一声，你认得出来。
}
-> END

= telescope
{ last_heard:
- "stage":
    你还在想末级。上回送人到车站，车开了以后，你也跟着走了几步。
- "geese":
    你在值班簿边上画了一只雁，编号四十。画得像鸭子。
- "tide":
    杯子里的水面晃了一下。你想，涨了。\[pause\]又想，落了。
- "clock":
    你把墙上的钟拨慢了三秒。站长看见了，没说什么。
- "class":
    你把初二（3）班的名单抄了一份，压在台灯底下。万一有人来问呢。
- else:
    镜筒上绑着一根小天线，<br>看见谁，就能听见谁。<br>它们只是路过，一回听不了几个。
}
{ heard_stage && heard_geese && heard_tide && heard_clock && heard_class:
    这五颗你都认得了。名册上还有两千多颗，不从这扇窗前过。
}
+ [看看天上]
    \[noskip\]你闭上一只眼睛。\[pause=0.6\]\[event=observe\]
+ [先不看了]
    你盖上镜头盖。它们照旧从头顶过去。
- -> END

// What the desk says on the return from each level.
=== desk_after ===

= first_echo
一碗面递到你手里，卧着一个蛋。{motive == "meals":你拨开面，底下还有一个。}
“头一回，还行。”站长说，“望远镜拿着，没事看看，认认邻居。”
你问他，回了“收到”以后，那条预报去了哪儿。
“删了。它们肚子小，删了这句，才发得出下一句。”
+ [那不是很可惜？]
    “可惜什么。话就是用来说完的。”\[pause\]他说得很快，像背过。
+ [您回过多少条？]
    “四千多。”
    你问有没有漏掉的。\[pause=0.8\]<br>“面要坨了。”他说。
- 里屋的打印机响了。有新的来信。
-> END

= cloud_sea
你睡到下午。值班室扫过了，电台擦过了，连猫都像是擦过了。
站长在院子里给天线上油，同一颗螺丝，上了很久。
{ scolded_chief:
    他隔着窗户说：<br>“昨晚你那句话，说得对。”\[pause\]<br>停了停。“下回小点声。”
- else:
    他隔着窗户说：<br>“昨晚的面，盐放了两回。”\[pause\]<br>停了停。“你倒都吃了。”
}
来信里有一张出艇申请，是他写给你的。
还有一封，没有寄件人，\[pause\]满纸都是引号。
-> END

= ghost
你摘下耳机。站长趴在桌子那头睡着了，眼镜推在额头上。
那段录音有二十六秒。
+ [叫醒他]
    你的手刚伸过去，他就开口了，没睁眼。\[pause\]“是给我的吗？”
    你说，是给更夫的。
    “那就送到更夫那儿。”\[pause\]他把脸转向墙。“别人的信，不能拆。”
+ [让他睡]
    你把那条毛裤搭在他肩上。手边实在没有别的。
- 你把录音存进小艇，在标签上写：更夫亲启。
-> END
