// Weaves: labels read at several depths, sequences and conditions inside choices, fallbacks, loops through gathers,
// and tunnels that return elsewhere.
VAR x = 0
VAR name = "Ann"
VAR through = -> aside
~ temp text = "a{1+1}b{name}"
{text} {text == "a2bAnn"}
-> hub

== hub
= top
{hub} {top} {hub.top} {READ_COUNT(-> hub.top)} {TURNS_SINCE(-> aside)} {TURNS_SINCE(-> hub.top)} {CHOICE_COUNT()}
* (first) Choice {&one|two} {first}
  ** [{~alpha|beta|gamma}] Nested {first}.
  ** (second) {first > 0} Labelled
     -> hub.top
  -- (inner) Inner gather {inner} {second}.
* [{x > 0: positive|not positive}] Conditional text.
  ~ x++
* {x < 5} "Hello {name}," I said <>
  -> answer
* {side_effect()} Side [effect] taken
+ (sticky) {x < 3} [Again {sticky}] -> hub.top
+ [Through a variable] -> through -> hub.top
* ->
  A fallback.
  -> aside
- (outer) Outer gather {outer} {hub.outer}.
{
- x == 0: zero
- x == 1: one
- else: many
}
{x:
- 0: z
- 1: o
- else: m
}
-> hub.top

== answer
<> and she answered.
  On a new line.
-> hub.top

== aside
Aside {aside}.
{aside < 3: ->->}
->-> far(aside)

== far(n)
Far {n}, turn {TURNS()}.
{n > 5: -> END}
-> hub.top

== function side_effect()
~ x += 1
~ return x % 2 == 0
