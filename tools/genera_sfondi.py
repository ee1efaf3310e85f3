#!/usr/bin/env python3
# Makes the pictures the preview ships in data/bmp: the default panorama and the fixed pictures.
# Standard library only; run again to rebuild them: python3 tools/genera_sfondi.py
import math
import os
import struct

CARTELLA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'bmp')

# The panorama goes once around the horizon: 3300 pixels wide, and tall enough for a
# band of 192 rows moved down by up to 46 rows (238 rows at least).
LARGHEZZA = 3300
ALTEZZA = 240
# The frame's horizon (row 190) falls on this picture row when the band is not moved.
ORIZZONTE = 46 + 190


def scrivi_bmp(percorso, larghezza, altezza, pixel):
    """A 24-bit uncompressed BMP; pixel(x, y) gives (r, g, b), y from the top."""
    passo = (larghezza * 3 + 3) // 4 * 4
    dati = bytearray()
    for y in range(altezza - 1, -1, -1):  # rows bottom-up
        riga = bytearray()
        for x in range(larghezza):
            r, g, b = pixel(x, y)
            riga += bytes((b, g, r))
        riga += b'\0' * (passo - len(riga))
        dati += riga
    intestazione = struct.pack('<2sIHHI', b'BM', 54 + len(dati), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, larghezza, altezza, 1, 24, 0, len(dati), 2835, 2835, 0, 0)
    with open(percorso, 'wb') as f:
        f.write(intestazione + info + dati)


def rumore(x, seme):
    """A repeatable value in [0, 1) for a column, closing on itself around the panorama."""
    n = (x % LARGHEZZA) * 374761393 + seme * 668265263
    n = (n ^ (n >> 13)) * 1274126177
    return ((n ^ (n >> 16)) & 0xFFFF) / 65536.0


def profilo(x, armoniche, seme):
    """A ridge line as a sum of whole waves around the panorama, so that it has no seam."""
    a = 2 * math.pi * x / LARGHEZZA
    h = 0.0
    for k, ampiezza, fase in armoniche:
        h += ampiezza * math.sin(k * a + fase)
    return h + 2.5 * (rumore(x, seme) - 0.5)


def mescola(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


# Ridges from far to near: base row, waves (harmonic, amplitude, phase), colour at the
# top and at the foot. Far ridges are bluish and pale (haze); blues stay below 121 so
# that no star is put on a hill.
CRINALI = [
    (ORIZZONTE - 48, [(3, 22, 0.4), (7, 11, 1.9), (13, 6, 0.7), (29, 3, 2.2)], (118, 130, 120), (132, 140, 118), 11),
    (ORIZZONTE - 26, [(2, 14, 2.8), (5, 10, 0.3), (11, 6, 1.2), (23, 3, 0.1)], (92, 112, 84), (104, 120, 80), 23),
    (ORIZZONTE - 9, [(4, 7, 1.1), (9, 5, 2.5), (17, 3, 0.9), (41, 2, 1.7)], (66, 92, 52), (82, 104, 56), 37),
]

CIELO_ALTO = (58, 104, 176)
CIELO_ORIZZONTE = (178, 204, 226)


def panorama():
    crinali = []
    for base, armoniche, cima, piede, seme in CRINALI:
        crinali.append(([base - profilo(x, armoniche, seme) for x in range(LARGHEZZA)], cima, piede, seme))

    def pixel(x, y):
        colore = mescola(CIELO_ALTO, CIELO_ORIZZONTE, (y / ORIZZONTE) ** 1.6)
        for linea, cima, piede, seme in crinali:
            top = linea[x]
            if y >= top:
                t = (y - top) / max(1.0, ORIZZONTE - top)
                c = mescola(cima, piede, t)
                # woods and fields: a little grain on the slopes
                g = int((rumore(x * 7 + y * 131, seme) - 0.5) * 10)
                colore = tuple(max(0, min(255, v + g)) for v in c)
                if colore[2] > 116:
                    colore = (colore[0], colore[1], 116)
        if y > ORIZZONTE:  # below the horizon: the plain
            colore = mescola((88, 110, 60), (96, 118, 62), (y - ORIZZONTE) / 4)
        return colore

    scrivi_bmp(os.path.join(CARTELLA, 'sfondo1.bmp'), LARGHEZZA, ALTEZZA, pixel)


# A 5 × 7 letter shape for the few words of the fixed pictures.
LETTERE = {
    'A': ['01110', '10001', '10001', '11111', '10001', '10001', '10001'],
    'C': ['01110', '10001', '10000', '10000', '10000', '10001', '01110'],
    'D': ['11110', '10001', '10001', '10001', '10001', '10001', '11110'],
    'E': ['11111', '10000', '10000', '11110', '10000', '10000', '11111'],
    'G': ['01110', '10001', '10000', '10111', '10001', '10001', '01111'],
    'I': ['01110', '00100', '00100', '00100', '00100', '00100', '01110'],
    'M': ['10001', '11011', '10101', '10101', '10001', '10001', '10001'],
    'N': ['10001', '11001', '10101', '10011', '10001', '10001', '10001'],
    'O': ['01110', '10001', '10001', '10001', '10001', '10001', '01110'],
    'P': ['11110', '10001', '10001', '11110', '10000', '10000', '10000'],
    'R': ['11110', '10001', '10001', '11110', '10100', '10010', '10001'],
    'T': ['11111', '00100', '00100', '00100', '00100', '00100', '00100'],
    ' ': ['00000'] * 7,
}


def scritta(testo, scala, centro_x, centro_y):
    """The pixels covered by a text centred on a point."""
    larghezza = (len(testo) * 6 - 1) * scala
    x0 = centro_x - larghezza // 2
    y0 = centro_y - 7 * scala // 2
    punti = set()
    for i, c in enumerate(testo):
        for r, riga in enumerate(LETTERE[c]):
            for k, bit in enumerate(riga):
                if bit == '1':
                    for dx in range(scala):
                        for dy in range(scala):
                            punti.add((x0 + (i * 6 + k) * scala + dx, y0 + r * scala + dy))
    return punti


def immagine_attesa():
    w, h = 600, 378
    testo = scritta('ATTENDERE PREGO', 4, w // 2, h // 2)

    def pixel(x, y):
        if (x, y) in testo:
            return (250, 250, 240)
        return mescola((18, 34, 78), (40, 70, 130), y / h)

    scrivi_bmp(os.path.join(CARTELLA, 'immagine_attesa.bmp'), w, h, pixel)


def immagine_mancante():
    w, h = 160, 96
    testo = scritta('IMMAGINE', 2, w // 2, 36) | scritta('MANCANTE', 2, w // 2, 60)

    def pixel(x, y):
        if x < 4 or y < 4 or x >= w - 4 or y >= h - 4:
            return (200, 30, 30)
        if (x, y) in testo:
            return (20, 20, 20)
        return (236, 236, 230)

    scrivi_bmp(os.path.join(CARTELLA, 'immagine_mancanza_file_immagine.bmp'), w, h, pixel)


if __name__ == '__main__':
    os.makedirs(CARTELLA, exist_ok=True)
    panorama()
    immagine_attesa()
    immagine_mancante()
