"""Splits a C++ header into tokens, keeping the line each token starts on.

Only as much of C++ as reflected declarations need: identifiers, numbers,
string and character literals, `::` and single punctuation characters.
Comments are dropped; preprocessor lines are dropped too, except that the
branches of `#if` blocks that the build never compiles (`#if 0`,
`WITH_EDITOR`, `WITH_EDITORONLY_DATA`, and `CPP`, which the tool reads as
false so that no-export mirror declarations are seen) are skipped.
"""

from dataclasses import dataclass

from diagnostics import HeaderError


@dataclass(frozen=True)
class Token:
	kind: str  # 'ident', 'number', 'string', 'char', 'punct'
	text: str
	line: int

	def is_punct(self, text):
		return self.kind == 'punct' and self.text == text

	def is_ident(self, text=None):
		return self.kind == 'ident' and (text is None or self.text == text)


# Macros whose value the tool knows when it meets them in #if lines.
KNOWN_FALSE_MACROS = {'0', 'CPP', 'WITH_EDITOR', 'WITH_EDITORONLY_DATA'}
KNOWN_TRUE_MACROS = {'1', '!CPP', '!WITH_EDITOR', '!WITH_EDITORONLY_DATA'}


def _condition_value(directive, argument):
	"""True, False, or None when the tool cannot tell (then both branches are read)."""
	argument = argument.replace(' ', '').replace('\t', '')
	if directive in ('ifdef', 'ifndef'):
		return None
	if argument.startswith('defined(') or argument.startswith('!defined('):
		return None
	if argument in KNOWN_FALSE_MACROS:
		return False
	if argument in KNOWN_TRUE_MACROS:
		return True
	return None


class _Conditionals:
	"""Tracks nested #if blocks and whether the current line is read."""

	def __init__(self, path):
		self.path = path
		self.stack = []  # entries: [active_now, value_known, any_branch_taken]

	def reading(self):
		return all(entry[0] for entry in self.stack)

	def directive(self, text, line):
		body = text.lstrip()[1:].strip()
		name, _, argument = body.partition(' ')
		if '\t' in name:
			name, _, rest = name.partition('\t')
			argument = rest + argument
		argument = argument.split('//')[0].strip()
		if name in ('if', 'ifdef', 'ifndef'):
			value = _condition_value(name, argument)
			if value is None:
				self.stack.append([True, False, True])
			else:
				self.stack.append([value, True, value])
		elif name == 'elif':
			if not self.stack:
				raise HeaderError(self.path, line, '#elif without #if')
			entry = self.stack[-1]
			if entry[1]:
				value = _condition_value('if', argument)
				if value is None:
					entry[0] = not entry[2]
					entry[1] = False
				else:
					entry[0] = value and not entry[2]
					entry[2] = entry[2] or value
		elif name == 'else':
			if not self.stack:
				raise HeaderError(self.path, line, '#else without #if')
			entry = self.stack[-1]
			if entry[1]:
				entry[0] = not entry[2]
				entry[2] = True
		elif name == 'endif':
			if not self.stack:
				raise HeaderError(self.path, line, '#endif without #if')
			self.stack.pop()


_PUNCT = set('{}()[]<>;:,.*&=+-/%!~^|?#')


def tokenize(text, path):
	tokens = []
	i = 0
	n = len(text)
	line = 1
	at_line_start = True
	conditionals = _Conditionals(path)
	while i < n:
		c = text[i]
		if c == '\n':
			line += 1
			i += 1
			at_line_start = True
			continue
		if c in ' \t\r\f\v':
			i += 1
			continue
		if c == '\\' and i + 1 < n and text[i + 1] == '\n':
			i += 2
			line += 1
			continue
		if text.startswith('//', i):
			end = text.find('\n', i)
			i = n if end < 0 else end
			continue
		if text.startswith('/*', i):
			end = text.find('*/', i + 2)
			if end < 0:
				raise HeaderError(path, line, 'unterminated comment')
			line += text.count('\n', i, end)
			i = end + 2
			continue
		if c == '#' and at_line_start:
			start_line = line
			chunks = []
			while i < n:
				end = text.find('\n', i)
				end = n if end < 0 else end
				chunk = text[i:end]
				if chunk.endswith('\\'):
					chunks.append(chunk[:-1])
					i = end + 1
					line += 1
					continue
				chunks.append(chunk)
				i = end
				break
			directive = ' '.join(chunks)
			# a comment inside a directive line must not hide the rest
			directive = directive.split('/*')[0]
			conditionals.directive(directive, start_line)
			continue
		at_line_start = False
		reading = conditionals.reading()
		start_line = line
		if c.isalpha() or c == '_':
			j = i + 1
			while j < n and (text[j].isalnum() or text[j] == '_'):
				j += 1
			word = text[i:j]
			# string prefixes: u"..", u8"..", L"..", U"..", R"(..)", uR"(..)"
			if j < n and text[j] == '"' and word in ('u', 'u8', 'L', 'U', 'R', 'uR', 'u8R', 'LR', 'UR'):
				if word.endswith('R'):
					j, line = _raw_string(text, j, line, path)
				else:
					j, line = _quoted(text, j, '"', line, path)
				if reading:
					tokens.append(Token('string', text[i:j], start_line))
				i = j
				continue
			if reading:
				tokens.append(Token('ident', word, start_line))
			i = j
			continue
		if c.isdigit() or (c == '.' and i + 1 < n and text[i + 1].isdigit()):
			j = i + 1
			while j < n and (text[j].isalnum() or text[j] in "._'" or (text[j] in '+-' and text[j - 1] in 'eEpP')):
				j += 1
			if reading:
				tokens.append(Token('number', text[i:j], start_line))
			i = j
			continue
		if c == '"':
			j, line = _quoted(text, i, '"', line, path)
			if reading:
				tokens.append(Token('string', text[i:j], start_line))
			i = j
			continue
		if c == "'":
			j, line = _quoted(text, i, "'", line, path)
			if reading:
				tokens.append(Token('char', text[i:j], start_line))
			i = j
			continue
		if c == ':' and i + 1 < n and text[i + 1] == ':':
			if reading:
				tokens.append(Token('punct', '::', start_line))
			i += 2
			continue
		if c in _PUNCT:
			if reading:
				tokens.append(Token('punct', c, start_line))
			i += 1
			continue
		raise HeaderError(path, line, f"unexpected character '{c}'")
	if conditionals.stack:
		raise HeaderError(path, line, 'unterminated #if block')
	return tokens


def _quoted(text, i, quote, line, path):
	start_line = line
	j = i + 1
	n = len(text)
	while j < n:
		c = text[j]
		if c == '\\':
			j += 2
			continue
		if c == quote:
			return j + 1, line
		if c == '\n':
			raise HeaderError(path, start_line, 'unterminated literal')
		j += 1
	raise HeaderError(path, start_line, 'unterminated literal')


def _raw_string(text, j, line, path):
	start_line = line
	open_paren = text.find('(', j)
	if open_paren < 0:
		raise HeaderError(path, line, 'malformed raw string')
	delimiter = text[j + 1:open_paren]
	close = text.find(')' + delimiter + '"', open_paren)
	if close < 0:
		raise HeaderError(path, start_line, 'unterminated raw string')
	end = close + len(delimiter) + 2
	return end, line + text.count('\n', j, end)
