"""All that a chapter is written in: `from .vocabulary import *`."""

from .goals import *
from .level import Chapter, Level, Rule, wave
from .units import *
