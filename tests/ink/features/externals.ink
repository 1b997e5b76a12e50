// External functions without a binding run their ink fallbacks, in lines, choices, conditions and expressions.
EXTERNAL add(a, b)
EXTERNAL say(x)
EXTERNAL none()
VAR v = 0
Before <>
{add(1, 2)} <>
after.
~ say("hi")
~ v = add(v, 5)
Value {v}. {none()}!
A line {say("inline")} with an external.
* [Pick {add(2, 2)}] Picked {add(v, v)}.
* {add(0, 0)} [Hidden] Never.
- Done {say("x") + 1}.
-> END

== function add(a, b)
~ return a + b

== function say(x)
Said {x}.
~ return x

== function none()
~ return
