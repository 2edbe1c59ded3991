"""Colours by role, which let one drawing or grid dress many people."""

from .palette import STEPS, colour


class Colours:
    """Colours by their role. A drawing says `$hair`, or `$hair-1` for one step darker."""

    def __init__(self, roles: dict[str, str]) -> None:
        self.roles = roles
        self.swaps: dict[str, str] = {}
        for role, name in roles.items():
            step = colour(name).step
            for offset in range(1 - STEPS, STEPS):
                word = f"${role}{offset:+}" if offset else f"${role}"
                self.swaps[word] = f"{name[:-1]}{min(max(step + offset, 0), STEPS - 1)}"

    def legend(self, letters: dict[str, str]) -> str:
        """A grid's legend. Each letter takes the first of its colours that is known, or is left undrawn."""
        def first_known(words: str) -> str:
            return next((self.swaps[word] for word in words.split() if word in self.swaps), ".")

        return " ".join(f"{letter}={first_known(words)}" for letter, words in letters.items())
