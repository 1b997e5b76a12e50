// Events sit on a talk's first line: a later line could be cut off, and the way would stay sealed.
=== ghost_talk ===

= start
\[speaker=tang\]\[noskip\]\[event=0\]站长睡了？那我小声点。
我查了三遍名册，这一片什么都没有。
\[speaker=bureau\]自动提示：前方无卫星。请勿与其交谈。
\[speaker=tang\]……它说“其”。
-> END

= echo
\[speaker=tang\]我不怕啊。我就是把档案馆的灯都打开了。
\[speaker=unknown\]“我不怕啊”“我不怕啊”
-> END

= gone
\[speaker=tang\]\[noskip\]\[event=0\]不见了？雷达上刚才明明有！
等等，只会反射，自己不发报……我好像见过。
你往里追，我去地下室翻……滋……箱子。
-> END

= lost
\[speaker=tang\]\[noskip\]\[event=0\]找到了！是个气球，六十年前的反射实验……
实验做完就……滋……销了号，连名字都没有……
\[speaker=unknown\]“您拨打的用户”“就在前面”
-> END

= centre
\[speaker=unknown\]\[noskip\]\[event=0\]“请大家安静一下”
“下面这个节目”“我练了很久”
-> END

= death
\[speaker=unknown\]{&“哎哟”“小心地滑”|“不要走开”“马上回来”|“摔疼没有”“妈妈吹吹”}
-> END

// The ghost hides after each contact, so within one flight none of them is heard twice.
=== ghost_first ===
\[sys\]对方没有识别码
“喂？”
“三号车，三号车，火车站有人去吗”
“今天白菜八毛”
+ [是你给我写的信？]
    \[me\]是你给我写的信？
    “是你给我写的信”
    “不对”“是我”“给你”
+ [你是谁？]
    \[me\]你是谁？
    “你是谁”
    “这道题”“我们下节课再讲”
- “对不起”“我不会”“说话”
“都是”“捡的”
+ [捡的也行，慢慢说。]
    \[me\]捡的也行，慢慢说。
    “慢慢说”
    “这句好”“我要了”
+ [你说有人丢了一句话。]
    \[me\]你说有人丢了一句话。
    “嘘”
- “好久没有”“这么近”“看我”
“我还没化妆呢”
\[sys\]信号正在远离
\[hide\]
-> END

=== ghost_second ===
“你怎么又来啦”
“一般人”“到这里就”“掉头行驶”
+ [你为什么躲？]
    \[me\]你为什么躲？
+ [我来领那句话。]
    \[me\]我来领那句话。
- “报告老师”“我犯了一个错误”
“地上的话”“往天上去”
“碰到我”“就弹回来”“留下一点”
“一般”“不影响使用”
“可是有一天”“有一句”
“它要去”“月亮”
“我正好”“路过”
“全挡住了”
+ [你不是故意的。]
    \[me\]你不是故意的。
    “你不是故意的”
    “再说一遍好吗”“刚才没录上”
    \[me\]你不是故意的。
+ [你一直留着它？]
    \[me\]你一直留着它？
    “小心轻放”“此面向上”
    “一个字也没”“拿去用过”
- “在里面”“请随我来”
\[sys\]信号正在远离
\[hide\]
-> END

=== ghost_last ===
~ temp meetings = getStatistics("meetGhostCount")
{ meetings > 3:
    “你走了”“又回来了”“我都数着呢”
}
“请当面点清”
\[sys\]录音，六年前，发自鹧鸪岭
“更夫啊，是我，罗小梅。”
“老了，听不出来了吧。”
“他下山给我抓药，我偷着开的机。”
“那两个字我不能说，说了你就删了。”
“我就是告诉你，你喊得很清楚。”
“每一回都清楚。”
+ [（听下去。）]
- “往后我不在，你再替我喊他几年。”
“省得他一天到晚，没人叫他。”
“喊不动了就歇着，不怪你。”
“……这个怎么关啊。哦。”
\[sys\]录音结束
+ [我替你送到月亮上。]
    \[me\]我替你送到月亮上。
+ [你保管得很好。]
    \[me\]你保管得很好。剩下的路我来送。
- “谢谢”“谢谢”“谢谢大家”
\[sys\]签收单缺少一项：交件方名称
“查无此人”
“随便填一个吧”“师傅”
+ [就叫“拾音”。]
    ~ ghost_name = "拾音"
+ [就叫“汤圆”。]
    ~ ghost_name = "汤圆"
+ [就叫“小月亮”。]
    ~ ghost_name = "小月亮"
- \[me\]{ghost_name}，你的件，我收到了。
“{ghost_name}”
“{ghost_name}”“{ghost_name}”
\[sys\]检测到微弱的自主信号
我在。
~ ghost_done = true
\[hide\]\[flow=win\]
-> END
