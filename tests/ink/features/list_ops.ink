// More of the list operators: ranges, inversion, bounds, values, random items, and lists that grow or empty.
LIST colours = red = 1, (green) = 2, blue = 4, (violet) = 8
LIST sizes = small, medium, large
VAR both = (red, large)
VAR none = ()
{LIST_RANGE(colours, 2, 4)} ; {LIST_RANGE(LIST_ALL(colours), red, blue)} ; {LIST_RANGE(LIST_ALL(colours), 3, 100)}
{LIST_INVERT(colours)} ; {LIST_INVERT(none)} ; {LIST_INVERT(both)}
{LIST_MIN(both)} {LIST_MAX(both)} {LIST_VALUE(both)} {LIST_VALUE(LIST_MAX(colours))} {LIST_COUNT(LIST_ALL(both))}
{colours + blue} {colours - green} {colours ^ (green, blue)} {both + sizes.small}
{colours == (green, violet)} {colours != (green)} {colours > (red)} {colours < (violet)} {colours >= (green)} {colours <= (green, violet)}
{colours has green} {colours hasnt red} {colours ? (green, violet)} {colours !? (red, green)} {none ? none} {colours ? none}
{colours(2)} {colours(3)} {sizes(1)} {colours + 2}
~ temp c = colours
~ c += 1
{c} {LIST_ALL(c)}
~ c = LIST_RANDOM(LIST_ALL(sizes))
{c}
{LIST_RANDOM(none)}
{red} {red + 0} {large + 1} {large - 1} {small - 1} {LIST_VALUE(red) + 1.5}
{LIST_VALUE(red) == 1} {green > red} {green < blue}
{colours: yes} {none: yes|no} {not none} {not colours}
{both} {LIST_ALL(both)}
{LIST_MIN(none)}x{LIST_MAX(none)}x
~ none = sizes.medium
{none} {none + sizes.large} {LIST_ALL(none)}
{sizes} 
