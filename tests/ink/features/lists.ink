// Lists: sets, ordering, origins and their built-in functions.
LIST Phase = new, (half), full
LIST gear = (rope), lamp = 5, (map), tent = 9
LIST Sky = clear, full
VAR bag = ()
VAR mixed = (tent, half, Sky.full)
{Phase}; {gear}; {mixed}; {LIST_ALL(mixed)}; {LIST_INVERT(gear)}; {LIST_COUNT(mixed)}; {LIST_VALUE(gear)}
{LIST_MIN(mixed)} {LIST_MAX(mixed - tent)} {LIST_MAX((Sky.full, half))} {LIST_MIN(bag)} {LIST_VALUE(bag)}
{gear ? rope} {gear has (rope, lamp)} {gear !? tent} {gear ? ()} {bag ? ()} {gear ^ (map, tent)} {gear == (map, rope)}
{gear > new} {gear >= rope} {tent > gear} {gear < tent} {gear <= (rope, tent)} {bag < gear} {bag >= bag} {gear > bag}
{not bag} {not gear} {gear && bag} {bag or 1} {gear: some|none} {bag: some|none}
{Phase + 1}; {Phase - 1}; {Phase + 2}; {gear + 4}; {gear(5)}; {gear(4)}; {LIST_ALL(Phase())}
{LIST_RANGE(LIST_ALL(gear), 2, 6)}; {LIST_RANGE(LIST_ALL(gear), lamp, tent)}; {LIST_RANGE(bag, 1, 2)}
{LIST_RANDOM(LIST_ALL(gear))} {LIST_RANDOM(mixed)} {LIST_RANDOM(bag)}.
~ bag += (lamp, clear)
~ bag -= lamp
~ bag = ()
Emptied: {LIST_ALL(bag)}.
~ temp held = gear
~ held = held ^ new
Emptied: {LIST_INVERT(held)}; {LIST_ALL(gear - gear)}; {LIST_ALL(gear ^ new)}.
~ Phase++
~ take(gear, rope)
{Phase}; {gear}; {Phase == Phase.full} {Phase == Sky.full}

== function take(ref from, what)
~ from -= what
