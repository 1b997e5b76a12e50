// Each choice leads to a fault, which must come after the same lines as in inkjs.
VAR number = 1
LIST Phase = new, half
+ [Loose end] -> loose ->
+ [No choices left] -> used_up
+ [Bad operands]
    This line is fine.
    {number == Phase}
+ [Bad target]
    Still fine.
    -> number
+ [Stray return] ->->
+ [No numbers] {RANDOM(5, number)}
+ [Ordered strings] {"a" < "b"}
- -> END

== used_up
* [Only once] -> used_up

== loose
{number == 0: ->->}
* {false} [Never] ->->
