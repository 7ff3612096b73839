"""The one kind of failure the tool reports: a place in a header and what is wrong there."""


class HeaderError(Exception):
	def __init__(self, path, line, message):
		super().__init__(f'{path}:{line}: error: {message}')
		self.path = path
		self.line = line
		self.message = message
