"""Random name parts as the program makes them for exercises and training units:
"_" and eight capitals from B to Z. A number r from [0, 1) gives the code
100 * r rounded half to even; codes up to 65 and above 90 are drawn again.
The generators pass a generator with a fixed seed, so the names never change
between runs."""


def random_part(rng):
    letters = []
    while len(letters) < 8:
        code = round(100 * rng.random())  # Python rounds halves to even
        if code <= 65 or code > 90:
            continue
        letters.append(chr(code))
    return "_" + "".join(letters)


def unique_random_part(rng, taken):
    while True:
        part = random_part(rng)
        if part not in taken:
            taken.add(part)
            return part
