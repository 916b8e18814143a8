"""The partial match of the protocol sessions (the debug adapter's and the language server's): an
expected object's keys must be there with equal values; a list must match item by item, unless it
begins with "...", when its items must appear in that order."""


def matches(expected, actual):
    if isinstance(expected, dict):
        return isinstance(actual, dict) and all(k in actual and matches(v, actual[k]) for k, v in expected.items())
    if isinstance(expected, list):
        if not isinstance(actual, list):
            return False
        if expected[:1] == ["..."]:
            at = 0
            for item in expected[1:]:
                while at < len(actual) and not matches(item, actual[at]):
                    at += 1
                if at == len(actual):
                    return False
                at += 1
            return True
        return len(expected) == len(actual) and all(matches(e, a) for e, a in zip(expected, actual))
    return expected == actual
