// Which diverts count as visits, and every kind of sequence.
VAR where = -> a.two
-> menu

== menu
{a} {a.one} {a.two} {a.two.mid} {b} {READ_COUNT(where)} / {TURNS_SINCE(-> a)} {TURNS_SINCE(where)} {since(-> b)}
{stop|go|stay} {&tick|tock} {!once|twice} {~red|green|blue} {|late} {&{a|b}|{!c|d}|}
{shuffle once:
    - x
    - y
}
{shuffle stopping:
    - p
    - q
    - r
}
{cycle:
    - Day.
    -
      Night.
      ++ [Sleep] -> menu
}
+ [Knot] -> a
+ [Stitch] -> a.two
+ [Middle] -> a.two.mid
+ [Variable] -> where
+ [Retarget]
    {where == -> b:
        ~ where = -> a.two.mid
    - else:
        ~ where = -> b
    }
    -> menu

== a
= one
One {one}.
{!-> one|}
-> two
= two
Two.
- (mid) Mid.
{&||-> a}
-> menu

== b
- (loop) B {b} {loop}.
{loop % 2: -> loop}
{loop == 2: -> b}
-> menu

== function since(-> target)
~ return TURNS_SINCE(target)
