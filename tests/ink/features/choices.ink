// Once-only, sticky, conditional and fallback choices; gathers and labels at several depths.
VAR key = false
-> hall

== hall
- (top) Hall {hall}, top {top}, turn {TURNS()}.
* (look) Look[.] around.
    ** (left) [Left] A wall.
    ** [Right] A key.
        ~ key = true
        *** Take it[!], quickly.
        *** {left} Leave it
        --- Deep gather.
    -- (looked) Looked {looked}.
* {key} {not opened} (never) [Odd label] Odd.
* (opened) {key} [Open] Opened after {TURNS_SINCE(-> look)}.
+ {top < 6} Wait {top} of {CHOICE_COUNT()}
+ {CHOICE_COUNT() < 3} [Cellar] -> cellar
- {top < 12: -> top}
-> END

== cellar
{cellar > 3: -> silent}
* [Crate] A crate.
* [Barrel] A barrel.
* -> 
    Nothing is left. {TURNS_SINCE(-> hall.opened)}
    ** Sigh
    ** Shrug
    --
+ -> hall.top
- -> cellar

== silent
* -> again
+ -> hall
= again
Silent {silent} {again}
-> silent
