// Threads with choices, inside tunnels and around them; tunnels nested with parameters.
VAR t = 0
VAR target = -> place
-> start

== start
Visits: {READ_COUNT(target)} {place} {TURNS_SINCE(target)} {CHOICE_COUNT()}
-> nest(1, -> place) ->
<- a
<- b(1)
<- b(2)
* [Main] Main chosen.
+ {start > 2} [Deep] -> deep(3) -> again
- After main {TURNS()}.
-> again

== a
Thread a.
* [From a] In a. -> tunnel ->
  Back in a.
  -> again

== b(n)
~ t += n
Thread b{n}, t {t}.
* [From b{n} {CHOICE_COUNT()}] In b{n}.
  -> again

== tunnel
In the tunnel.
<- c
+ [Tunnel's own] Its own.
- ->->

== c
* [From c] C. ->->

== nest(depth, -> then)
Nest {depth} to {then}.
{depth < 3: -> nest(depth + 1, then) ->}
-> then ->
->->

== place
Place {place}.
->->

== deep(n)
{n > 0:
  Deep {n}.
  -> deep(n - 1) ->
}
->->

== again
Again {again}.
{again < 4: -> start}
-> DONE
