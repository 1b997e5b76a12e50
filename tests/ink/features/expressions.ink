// References passed on through functions, divert targets called with arguments, state kept inside functions, deep
// recursion, whole-number arithmetic and strings.
CONST BIG = 100
VAR g = 1
VAR through = -> with_argument
VAR a = "abc"
VAR b = "ABC"
~ temp local = 5
~ chain(local)
~ chain(g)
{local} {g}
-> through(3) ->
-> with_argument(local) -> through(4) ->
{stop()} {stop()} {stop()} {stop()}
~ temp sum = recurse(200)
{sum}
{"x": yes|no} {"": yes|no}
{BIG / 7} {BIG % 7} {-BIG % 7} {BIG / -7} {-7 / 2} {-7 mod 3} {7 % -3}
{INT(3.7)} {INT(-3.7)} {FLOOR(-3.5)} {CEILING(-3.5)} {FLOAT(3)} {3 == 3.0} {POW(2, 10)} {MIN(2, 2.5)} {MAX(-1, -1.5)}
{1.5 * 2} {10.0} {-2.5} {7 / 2.0}
{a == b} {a != b} {a ? "b"} {a ? "abcd"} {"" ? ""} {a !? "z"} {a + b} {a + 1.5} {a + true}
-> END

== function chain(ref p)
~ inner(p)

== function inner(ref q)
~ q = q * 2 + BIG

== with_argument(n)
With {n}.
->->

== function stop()
~ return "{stopping: a|b|c}"

== function recurse(n)
{n <= 0:
  ~ return 0
}
~ return n + recurse(n - 1)
