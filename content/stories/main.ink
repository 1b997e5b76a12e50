// The main story. Scenes enter it by knot name; docs/story.md says which scene uses which.

INCLUDE chapter0/prologue.ink
INCLUDE chapter0/desk.ink
INCLUDE chapter0/first_echo.ink
INCLUDE chapter0/cloud_sea.ink
INCLUDE chapter0/novel.ink
INCLUDE chapter0/ghost.ink
INCLUDE chapter0/moon.ink
INCLUDE chapter0/observation.ink
INCLUDE chapter0/trailer.ink

EXTERNAL tryConsumeSP(amount)
EXTERNAL givePlayerSP(amount)
EXTERNAL getStatistics(name)

// The name of the targeted quest. The game writes it.
VAR current_quest = ""

// Progress is set beside each win code, because the desk dialogue after a level can be cut short by quitting.
VAR echo_done = false
VAR cloud_done = false
VAR ghost_done = false

// Why the player took the job: "quiet", "listen" or "meals".
VAR motive = "quiet"
// What the player said rain sounds like, in the words that others repeat.
VAR rain_sound = "炒豆子"
// Whether the player told the weather satellite that its old forecast came true.
VAR white_lie = false
// How the player passed on the left twin's words: "exact", "kind" or "dish".
VAR twins_message = "exact"
VAR has_song = false
// The player's part in the kitchen.
VAR scolded_chief = false
VAR guessed_small = false
VAR chief_answers = false
VAR ghost_name = ""

// Who has been heard through the telescope, and who was heard last.
VAR heard_stage = false
VAR heard_geese = false
VAR heard_tide = false
VAR heard_clock = false
VAR heard_class = false
VAR last_heard = ""

-> END

// Stand-ins for the game's functions, so that the story also runs in an editor.

=== function tryConsumeSP(amount) ===
~ return true

=== function givePlayerSP(amount) ===
~ return

=== function getStatistics(name) ===
~ return 0
