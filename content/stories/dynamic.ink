// Passages of messages and loading cards that depend on which cards the player liked.
// A card is named by its file in data/Moments.

EXTERNAL getLikedInfo(moment)

-> END

=== function getLikedInfo(moment) ===
~ return false

=== archivist_greeting ===
{ getLikedInfo("RainHeard"):
    谷雨三号那个赞是你点的吧？它已经向档案馆申请永久保存了。
- else:
    谷雨三号的结案单我看了。十九年的旧账，你一晚上就销了。
}
-> END

=== satellite_thanks ===
{ getLikedInfo("RainHeard"):
    您点的那个赞，我收到了。每绕一圈，我拿出来看一次。
- else:
    您给我听的那段雨，我存了三份。每绕一圈，我拿出来听一次。
}
-> END

=== bureau_like ===
{ getLikedInfo("Overdue"):
    三、本处收到你站的一个赞。本处没有处理赞的流程。已暂存。
- else:
    三、第 0417 号报文的停用时间，本处可能会算错几天。特此预告。
}
-> END

=== bureau_ghost ===
{ getLikedInfo("OwnWords"):
    该星询问其动态下第三个赞来自何人。本处依规不予透露，只说了是鹧鸪岭。
- else:
    该星已将登记号向周边卫星朗读四十遍。请你站予以劝阻。
}
-> END

=== chief_postscript ===
{
- getLikedInfo("RainHeard") && getLikedInfo("Overdue"):
    听说新来的见谁都点赞。我看看。
- getLikedInfo("RainHeard") || getLikedInfo("Overdue") || getLikedInfo("OwnWords"):
    底下那个赞，听说是能按的。
- else:
    它不知道为什么。我知道就行。
}
-> END
