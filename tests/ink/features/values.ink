// Operators, conversions between types, conditions and chance.
CONST LIMIT = 3
VAR n = -7
VAR f = 2.5
VAR s = "moon"
VAR yes = true
{n + 2} {n - 2} {n * 2} {n / 2} {n % 2} {7 mod LIMIT} {-n} {MIN(n, 1)} {MAX(n, f)} {POW(3, 19)} {POW(2, -1)}
{f + 1} {f * 2} {f / 2} {f % 2} {-f} {(f + f) / 2} {FLOAT(7) / 2} {FLOOR(f) / 4} {CEILING(f) / 2} {INT(-f)} {FLOOR(7) / 2}
~ temp whole = -FLOOR(f)
{whole / 4} {(whole + 0) / 4}
{n < f} {n >= -7} {f != 2.5} {not n} {n && f} {0 or 0} {yes + yes} {yes == 1} {yes * f} {MAX(yes, false)} {not yes}
{s + n} {f + s} {s + yes} {s == "moon"} {s != "sun"} {s ? "oo"} {s !? "x"} {s ? ""} {"1" == 1} {12 ? "1"}
{s: full|empty} {"": full|empty} {f: some} {nothing(): value|none}
{early} reads as zero.
~ temp early = "{s}-{n}"
{early}
{n:
- 0: zero
- -7: minus seven
- else: other
}
{
- n > 0: positive
- s == "moon": lunar
}
{RANDOM(1, 6)} {RANDOM(-5, 5)}
~ SEED_RANDOM(0)
{RANDOM(1, 1000)}
{RANDOM(1, 1000)} {~a|b|c}
~ n = "now a string"
{n} {(-> somewhere) == (-> somewhere)}
-> END

== somewhere
-> END

== function nothing
~ return
