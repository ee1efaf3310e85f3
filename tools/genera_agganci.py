#!/usr/bin/env python3
# Makes the coupling front pictures the preview ships in data/bmp: aggancio1.bmp … aggancio39.bmp.
# Standard library only; run again to rebuild them: python3 tools/genera_agganci.py
#
# The preview stretches a front picture over 3.2 m across and 7.64 reduced heights
# (about 5.66 m, from 0.17 m to 5.83 m above the rail), with its left edge on the
# vehicles' left wall; pure white is transparent. The side walls meet the picture's
# edges, from the wall's high point (about 2.9 m to 4.4 m above the rail) down to its low
# point (about 0.8 m to 1.2 m), and the wall's top corner is set 0.4 m in: the body fills
# the whole width at the bottom and is rounded off toward the roof.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from genera_sfondi import CARTELLA, scrivi_bmp  # noqa: E402

# 86 × 207 pixels keeps the proportions the picture has on the screen (3.2 m across at
# about 478 / d pixels a metre at distance d, 5.66 m up at about 648 / d).
LARGHEZZA = 86
ALTEZZA = 207
CIMA = 5.83   # metres above the rail at the top row
FONDO = 0.17  # at the bottom row
BIANCO = (255, 255, 255)


class Tela:
    """A picture drawn in metres: x across from the track centre, z up from the rail."""

    def __init__(self):
        self.pixel = [[BIANCO] * LARGHEZZA for _ in range(ALTEZZA)]

    @staticmethod
    def metri(px, py):
        return ((px + 0.5) / LARGHEZZA * 3.2 - 1.6, CIMA - (py + 0.5) / ALTEZZA * (CIMA - FONDO))

    def riempi(self, dentro, colore):
        for py in range(ALTEZZA):
            for px in range(LARGHEZZA):
                x, z = self.metri(px, py)
                c = dentro(x, z)
                if c:
                    self.pixel[py][px] = colore(x, z) if callable(colore) else colore

    def rettangolo(self, x0, z0, x1, z1, colore):
        self.riempi(lambda x, z: x0 <= x <= x1 and z0 <= z <= z1, colore)

    def disco(self, cx, cz, raggio, colore, schiaccia=1.0):
        self.riempi(lambda x, z: (x - cx) ** 2 + ((z - cz) / schiaccia) ** 2 <= raggio ** 2, colore)

    def linea(self, x0, z0, x1, z1, spessore, colore):
        def dentro(x, z):
            dx, dz = x1 - x0, z1 - z0
            t = max(0.0, min(1.0, ((x - x0) * dx + (z - z0) * dz) / (dx * dx + dz * dz)))
            return (x - x0 - t * dx) ** 2 + (z - z0 - t * dz) ** 2 <= (spessore / 2) ** 2
        self.riempi(dentro, colore)

    def colore(self, px, py):
        return self.pixel[py][px]


def scuro(c, k):
    return tuple(max(0, min(240, int(v * k))) for v in c)


def sagoma(base, tetto, spalla=0.55, rientro=0.4):
    """The end wall: the whole width up to the shoulders, then rounded in toward the roof."""
    def dentro(x, z):
        if z < base or z > tetto:
            return False
        if z <= tetto - spalla:
            return abs(x) <= 1.6
        t = (z - (tetto - spalla)) / spalla
        return abs(x) <= 1.6 - rientro * t * t - 0.25 * t ** 6
    return dentro


def carrello(t, scartamento=True):
    """Bogie, wheels and the headstock under the body."""
    t.rettangolo(-1.25, 0.45, 1.25, 0.9, (46, 44, 42))
    for cx in (-0.72, 0.72):
        t.rettangolo(cx - 0.08, FONDO, cx + 0.08, 0.5, (30, 30, 30))
    t.rettangolo(-1.5, 0.55, -1.2, 0.75, (70, 66, 60))
    t.rettangolo(1.2, 0.55, 1.5, 0.75, (70, 66, 60))


def respingenti(t, trave=(150, 40, 30)):
    t.rettangolo(-1.45, 0.88, 1.45, 1.22, trave)
    for cx in (-0.875, 0.875):
        t.rettangolo(cx - 0.09, 0.96, cx + 0.09, 1.16, (60, 60, 60))
        t.disco(cx, 1.06, 0.19, (40, 40, 42))
        t.disco(cx, 1.06, 0.15, (150, 150, 146))
    # screw coupling on its hook
    t.rettangolo(-0.07, 0.9, 0.07, 1.18, (36, 36, 36))
    t.linea(0.0, 1.0, 0.0, 0.72, 0.06, (60, 58, 54))


def gancio_automatico(t):
    t.rettangolo(-0.3, 0.82, 0.3, 1.2, (50, 50, 52))
    t.rettangolo(-0.18, 0.9, 0.18, 1.12, (110, 110, 112))
    t.rettangolo(-1.5, 0.55, 1.5, 0.85, (60, 60, 62))


def fanali(t, z, rosso=False, alto=None):
    luce = (220, 40, 30) if rosso else (232, 230, 200)
    for cx in (-1.05, 1.05):
        t.disco(cx, z, 0.11, (30, 30, 30))
        t.disco(cx, z, 0.08, luce)
    if alto:
        t.disco(0.0, alto, 0.1, (30, 30, 30))
        t.disco(0.0, alto, 0.07, luce)


def pantografo(t, tetto):
    grigio = (70, 70, 74)
    t.rettangolo(-0.5, tetto, 0.5, tetto + 0.12, grigio)
    t.linea(-0.45, tetto + 0.12, 0.0, tetto + 0.75, 0.05, grigio)
    t.linea(0.45, tetto + 0.12, 0.0, tetto + 0.75, 0.05, grigio)
    t.linea(0.0, tetto + 0.75, -0.4, tetto + 1.35, 0.05, grigio)
    t.linea(0.0, tetto + 0.75, 0.4, tetto + 1.35, 0.05, grigio)
    t.rettangolo(-0.8, tetto + 1.33, 0.8, tetto + 1.41, (40, 40, 40))


def fascia(t, dentro, z0, z1, colore):
    t.riempi(lambda x, z: dentro(x, z) and z0 <= z <= z1, colore)


def corpo_dipinto(t, p, base, tetto, spalla, rientro):
    """The end wall in its colour with its livery band, if it has one."""
    corpo = sagoma(base, tetto, spalla, rientro)
    t.riempi(corpo, p['corpo'])
    if 'fascia' in p:
        fascia(t, corpo, *p['fascia'])
    return corpo


def carrozza(t, p):
    tetto = p.get('tetto', 4.05)
    corpo = corpo_dipinto(t, p, 1.0, tetto, 0.55, 0.4)
    if 'fascia2' in p:
        fascia(t, corpo, *p['fascia2'])
    # roof
    fascia(t, corpo, tetto - 0.3, tetto, p.get('tetto_colore', (110, 110, 108)))
    # gangway with its door and window
    t.rettangolo(-0.52, 1.05, 0.52, 3.15, (38, 38, 40))
    t.rettangolo(-0.4, 1.1, 0.4, 3.0, scuro(p['corpo'], 0.8))
    t.rettangolo(-0.26, 2.1, 0.26, 2.75, (52, 66, 82))
    if p.get('finestrini'):
        for cx in (-1.05, 1.05):
            t.rettangolo(cx - 0.3, 2.2, cx + 0.3, 2.75, (52, 66, 82))
    fanali(t, 1.45, rosso=True)
    carrello(t)
    respingenti(t)


def doppio_piano(t, p):
    tetto = 4.6
    corpo = corpo_dipinto(t, p, 0.95, tetto, 0.5, 0.45)
    fascia(t, corpo, tetto - 0.25, tetto, (120, 120, 118))
    t.rettangolo(-0.5, 1.0, 0.5, 2.6, (38, 38, 40))
    t.rettangolo(-0.38, 1.05, 0.38, 2.5, scuro(p['corpo'], 0.8))
    for z0 in (1.75, 3.2):
        for cx in (-1.1, 1.1):
            t.rettangolo(cx - 0.28, z0, cx + 0.28, z0 + 0.6, (52, 66, 82))
    fanali(t, 1.35, rosso=True)
    carrello(t)
    respingenti(t)


def locomotiva(t, p):
    tetto = p.get('tetto', 4.2)
    corpo = corpo_dipinto(t, p, 1.0, tetto, 0.7, 0.45)
    fascia(t, corpo, tetto - 0.2, tetto, (90, 90, 92))
    # windscreens, the number plate, the headlights
    t.rettangolo(-1.3, 2.65, -0.08, 3.35, (40, 54, 70))
    t.rettangolo(0.08, 2.65, 1.3, 3.35, (40, 54, 70))
    t.rettangolo(-0.35, 2.05, 0.35, 2.3, (230, 226, 210))
    t.rettangolo(-0.28, 2.1, 0.28, 2.25, (40, 40, 40))
    fanali(t, 1.6, alto=3.7)
    pantografo(t, tetto)
    carrello(t)
    respingenti(t, trave=p.get('trave', (40, 40, 40)))


def automotrice(t, p):
    tetto = 4.1
    corpo = corpo_dipinto(t, p, 0.85, tetto, 1.2, 0.6)
    t.riempi(lambda x, z: corpo(x, z) and 2.35 <= z <= 3.5 and abs(x) <= 1.25, (34, 44, 58))
    t.rettangolo(-0.45, 1.7, 0.45, 1.95, (30, 30, 30))
    fanali(t, 1.55, alto=3.75)
    if p.get('pantografo'):
        pantografo(t, tetto)
    carrello(t)
    gancio_automatico(t)


def carro_chiuso(t, p):
    tetto = p.get('tetto', 3.95)
    corpo = sagoma(1.05, tetto, spalla=0.35, rientro=0.4)
    t.riempi(corpo, p['corpo'])
    for cx in (-1.2, -0.6, 0.0, 0.6, 1.2):
        t.riempi(lambda x, z, cx=cx: corpo(x, z) and abs(x - cx) <= 0.05 and z < tetto - 0.3, scuro(p['corpo'], 0.7))
    fascia(t, corpo, tetto - 0.3, tetto, scuro(p['corpo'], 0.85))
    t.rettangolo(-1.55, 1.05, 1.55, 1.2, scuro(p['corpo'], 0.6))
    carrello(t)
    respingenti(t, trave=(50, 46, 40))


def cisterna(t, p):
    t.disco(0.0, 2.6, 1.4, p['corpo'], schiaccia=1.05)
    t.riempi(lambda x, z: abs(x) <= 1.6 and 1.0 <= z <= 1.5, (48, 46, 44))
    t.rettangolo(-0.2, 3.95, 0.2, 4.15, scuro(p['corpo'], 0.7))
    t.rettangolo(-1.4, 2.55, 1.4, 2.65, scuro(p['corpo'], 0.75))
    carrello(t)
    respingenti(t, trave=(48, 46, 44))


def carro_aperto(t, p):
    corpo = sagoma(1.05, p.get('tetto', 3.2), spalla=0.05, rientro=0.05)
    t.riempi(corpo, p['corpo'])
    for cx in (-1.0, 0.0, 1.0):
        t.riempi(lambda x, z, cx=cx: corpo(x, z) and abs(x - cx) <= 0.06, scuro(p['corpo'], 0.7))
    t.rettangolo(-1.6, 1.05, 1.6, 1.2, scuro(p['corpo'], 0.6))
    carrello(t)
    respingenti(t, trave=(50, 46, 40))


def pianale_container(t, p):
    t.rettangolo(-1.6, 1.05, 1.6, 1.3, (60, 58, 56))
    t.rettangolo(-1.25, 1.3, 1.25, 3.9, p['corpo'])
    for cx in (-0.8, -0.3, 0.2, 0.7):
        t.rettangolo(cx, 1.4, cx + 0.06, 3.8, scuro(p['corpo'], 0.75))
    t.rettangolo(-1.25, 3.8, 1.25, 3.9, scuro(p['corpo'], 0.7))
    carrello(t)
    respingenti(t, trave=(50, 46, 40))


FORME = {
    'carrozza': carrozza,
    'doppio_piano': doppio_piano,
    'locomotiva': locomotiva,
    'automotrice': automotrice,
    'carro_chiuso': carro_chiuso,
    'cisterna': cisterna,
    'carro_aperto': carro_aperto,
    'pianale_container': pianale_container,
}

# One line a picture, numbered from 1: the shape and its colours.
GRIGIO_ARDESIA = (96, 110, 112)
VERDE_MAGNOLIA = (64, 104, 84)
PICTURES = [
    ('carrozza', {'corpo': GRIGIO_ARDESIA, 'fascia': (2.2, 2.45, (200, 196, 180))}),
    ('carrozza', {'corpo': (222, 222, 214), 'fascia': (1.4, 1.9, (40, 110, 70)), 'fascia2': (1.9, 2.05, (40, 70, 150))}),
    ('carrozza', {'corpo': (150, 40, 36), 'fascia': (2.6, 2.8, (220, 210, 190))}),
    ('carrozza', {'corpo': VERDE_MAGNOLIA, 'finestrini': True}),
    ('carrozza', {'corpo': (40, 60, 120), 'fascia': (1.3, 1.5, (220, 220, 220)), 'finestrini': True}),
    ('carrozza', {'corpo': (110, 70, 40), 'tetto': 3.95}),
    ('carrozza', {'corpo': (200, 200, 196), 'fascia': (1.2, 2.0, (170, 30, 40))}),
    ('carrozza', {'corpo': (60, 60, 66), 'fascia': (2.3, 2.5, (200, 160, 40)), 'finestrini': True}),
    ('carrozza', {'corpo': (30, 60, 40), 'fascia': (2.2, 2.35, (200, 180, 90))}),
    ('carrozza', {'corpo': (210, 206, 190), 'fascia': (1.25, 1.6, (60, 90, 160)), 'tetto': 4.2}),
    ('doppio_piano', {'corpo': (215, 215, 210), 'fascia': (1.0, 1.6, (40, 110, 70))}),
    ('doppio_piano', {'corpo': (200, 200, 196), 'fascia': (1.0, 1.5, (170, 30, 40))}),
    ('doppio_piano', {'corpo': (90, 100, 104), 'fascia': (3.0, 3.1, (220, 220, 210))}),
    ('locomotiva', {'corpo': (170, 40, 34), 'fascia': (1.2, 1.45, (220, 210, 180))}),
    ('locomotiva', {'corpo': (90, 110, 110), 'fascia': (1.9, 2.0, (200, 200, 190))}),
    ('locomotiva', {'corpo': (200, 60, 40), 'fascia': (1.2, 2.3, (210, 210, 206))}),
    ('locomotiva', {'corpo': (40, 90, 60), 'fascia': (1.2, 1.4, (200, 180, 60))}),
    ('locomotiva', {'corpo': (60, 70, 130), 'fascia': (2.35, 2.55, (220, 220, 220)), 'tetto': 4.3}),
    ('locomotiva', {'corpo': (120, 110, 60), 'trave': (150, 40, 30)}),
    ('locomotiva', {'corpo': (210, 200, 60), 'fascia': (1.2, 1.5, (40, 40, 40))}),
    ('locomotiva', {'corpo': (140, 40, 90)}),
    ('automotrice', {'corpo': (214, 214, 208), 'fascia': (1.0, 1.4, (40, 110, 70)), 'pantografo': True}),
    ('automotrice', {'corpo': (200, 200, 196), 'fascia': (1.0, 2.1, (170, 30, 40)), 'pantografo': True}),
    ('automotrice', {'corpo': (60, 90, 150), 'fascia': (1.0, 1.3, (220, 220, 220))}),
    ('automotrice', {'corpo': (150, 150, 150), 'fascia': (1.9, 2.2, (30, 120, 170)), 'pantografo': True}),
    ('automotrice', {'corpo': (230, 150, 40), 'fascia': (1.0, 1.3, (60, 60, 60))}),
    ('automotrice', {'corpo': (90, 110, 80)}),
    ('carro_chiuso', {'corpo': (120, 60, 40)}),
    ('carro_chiuso', {'corpo': (90, 96, 100)}),
    ('carro_chiuso', {'corpo': (150, 110, 60), 'tetto': 4.1}),
    ('carro_chiuso', {'corpo': (40, 80, 60)}),
    ('carro_chiuso', {'corpo': (170, 170, 160)}),
    ('cisterna', {'corpo': (40, 40, 44)}),
    ('cisterna', {'corpo': (200, 200, 196)}),
    ('cisterna', {'corpo': (190, 150, 50)}),
    ('carro_aperto', {'corpo': (110, 70, 50)}),
    ('carro_aperto', {'corpo': (70, 80, 88), 'tetto': 2.8}),
    ('pianale_container', {'corpo': (40, 90, 150)}),
    ('pianale_container', {'corpo': (170, 50, 40)}),
]


def immagine_aggancio(numero):
    forma, colori = PICTURES[numero - 1]
    t = Tela()
    FORME[forma](t, colori)
    percorso = os.path.join(CARTELLA, 'aggancio%d.bmp' % numero)
    scrivi_bmp(percorso, LARGHEZZA, ALTEZZA, t.colore)


if __name__ == '__main__':
    assert len(PICTURES) == 39
    os.makedirs(CARTELLA, exist_ok=True)
    for n in range(1, len(PICTURES) + 1):
        immagine_aggancio(n)
