// White space, glue, tags, and what functions do to them.
# a global tag
# another
Plain    text,	with   runs of blanks.
你好，观测员。
Glued <>
to the next.
Before
<> glued from behind.
One
~ temp skipped = 1
{skipped: <> and more}
{false: never}
{""}
Two <>

<> glues.
Tagged. # one # two
# above
Below.
Ends in a tag
# that stands alone
<> and then glue.
A {say("word")} in line, {nothing()} a gap, {lines()} and on.
~ say("alone")
~ lines()
{true:
    ~ say("in a block")
}
Start {glued()} end.
~ temp captured = "<{lines()}>"
{captured}
~ captured = "{padded()}"
[{captured}]
Line
{nothing()}
{outer()} after.
Escapes: \{ \| \# \\ \-> /* hidden */ done.
* [Go] Chosen. # chosen
* Say [{lines()}] it
* A {say("  spaced  ")}[]!
- Last <>
-> END

== function say(what)
{what}

== function nothing
~ return

== function lines
first # inside
second

== function glued
<> tight <>

== function padded
{""}
  padded
{""}

== function outer
{nothing()}
~ say("inner")
outer
