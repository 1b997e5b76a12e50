// Functions, references, tunnels and threads.
EXTERNAL twice(x)
VAR gold = 1
VAR then = -> rest
~ temp mine = 10
~ add(gold, 2)
~ add(mine, gold)
~ forward(mine)
{gold} {mine} {factorial(6)} {twice(4)} {twice("ab")}
Sum {1 + noisy(2) * noisy(3)}.
~ countdown(3, mine)
{mine} {apply(-> factorial, 4)}
-> greet("Ann") -> greet("Bo") ->
-> square

== square
~ temp round = square
Square {round}.
<- stall("figs", 1)
<- stall("tea", round)
<- crier
+ [Detour] -> detour(-> rest) -> square
+ [Through a variable] -> then ->
    -> square
+ [Market] -> market -> square
* [Leave] -> END

== stall(goods, price)
A stall of {goods}.
+ [Buy {goods} for {price}]
    ~ gold -= price
    {goods}: {gold} left.
    -> square
* {gold < 0} [Beg] -> square

== crier
{&News!|}
<- stall("papers", 2)
-> DONE

== market
<- exits
+ [Stay] -> market
= exits
+ [Back] ->->

== detour(-> next)
+ [Return] ->->
+ [Go on] ->-> farewell("friend")
+ [Nest] -> next -> 
    ->->

== farewell(who)
Bye, {who}.
-> square

== rest
Resting.
->->

== greet(name)
Hello, {name}.
->->

== function add(ref total, amount)
~ total += amount

== function forward(ref total)
~ add(total, 100)
~ total++

== function countdown(n, ref steps)
{n > 0:
    {n}...
    ~ steps--
    ~ countdown(n - 1, steps)
}

== function factorial(n)
{n <= 1:
    ~ return 1
}
~ return n * factorial(n - 1)

== function noisy(n)
Working on {n}.
Still working.
~ return n

== function apply(-> f, x)
~ return f(x)

== function twice(x)
~ return x + x
