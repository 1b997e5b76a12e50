// Glue across diverts, tunnels, threads and functions; white space and tags around lines and choices.
#  a global tag with spaces  
Start <>
-> next

== next
# a knot's own tag
<> middle <>
-> tunnel ->
<> after the tunnel. #t1
A{nothing()}B
{nothing()}C
D {inner_glue()} E
  Leading spaces    and trailing   
Tab	inside	too. 
Word<>
   <>  word.
#before
{tagged()}
Glue then a tag <>
#between
 continues.
Text # tag with spaces   # second  tag  
A line # tag {1+1} stays
Escaped \# not a tag # real
Empty tag: #
Two ## hashes
{true: yes}
- (gathered) Gathered # on a gather
* One #on a choice
  After one.
* [Two] After two. #after
* Choice  [three]  spaced  
  After three.
*   [  Padded  ]  Tail  
- Joined <>
-> ending

== tunnel
in the tunnel <>
->->

== ending
<> at the end.
{some(2)}
X <>
{some(0)}
Y <>
<- thread
-> DONE

== thread
<> from a thread.
-> DONE

== function nothing
~ return

== function inner_glue
<> glued inside <>

== function tagged
In a function. #inside

== function some(n)
{n > 0: Some {n}}
