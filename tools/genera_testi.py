#!/usr/bin/env python3
# Writes data/help/testi.dat, the preview's table of texts: 601 entries (0 to 600) of two texts,
# each text a 16-bit little-endian byte count followed by its Windows-1252 bytes, entry by entry.
# Run again after changing a text: python3 tools/genera_testi.py
import os
import struct

USCITA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data', 'help', 'testi.dat')

# Entry: (first text, second text). Entries not listed are two empty texts: no path of the
# editor shows them.
TESTI = {
    0: ('Durivazuvu didiz', ''),
    6: ('Si è verificato un errore che impedisce di proseguire. Codice: ', ''),
    7: ('La finestra è stata spostata. Mantenere la nuova posizione?', ''),
    15: ('Posizione attuale del treno (metri):', ''),
    19: ('Posizione di partenza', ''),
    20: ('Scrivere la posizione da cui far partire il treno, in metri.', ''),
    24: ('Lo schermo è troppo piccolo: servono almeno 800 punti in orizzontale.', ''),
    32: ('Velocità massima superata', ''),
    33: ('Il nome del file dello scenario non è valido: manca il carattere "_" tra la linea e il treno.', ''),
    37: ('Frenatura di emergenza', ''),
    38: ('Il treno ha superato un segnale disposto a via impedita. La corsa termina.', ''),
    39: ('Il documento da stampare non è stato trovato.', ''),
    42: ('Il treno ha urtato il paraurti di fine binario. La corsa termina.', ''),
    45: ('Il file dei colori è danneggiato: una voce termina prima dei suoi sei valori.', ''),
    57: ('Velocità', ''),
    58: ('Velocità massima', ''),
    59: ('Distanza dal segnale', ''),
    60: ('Pressione condotta generale', ''),
    61: ('Pressione cilindri freno', ''),
    62: ('Progressiva km', ''),
    69: ('Fermata in stazione', ''),
    70: ('Attendere la partenza', ''),
    71: ('Vigilanza non confermata', ''),
    80: ('Tempo di sosta', 'Lo scenario ha troppi documenti o moduli: al massimo 59.'),
    81: ('Pendenza per mille', 'La linea ha troppi documenti: al massimo 29.'),
    82: ('Segnale di partenza chiuso', ''),
    83: ('Pronti per la partenza', 'Il numero nel nome di un file dello scenario deve essere tra 1 e 99.'),
    84: ('Porte aperte', ''),
    85: ('Porte chiuse', ''),
    91: ('Ripetizione segnali: riconoscere il codice', ''),
    92: ('Il treno ha superato un segnale senza il consenso. La corsa termina.', ''),
    98: ('Stampare il documento?', ''),
    130: ("Impostare l'orario di partenza del treno?", ''),
    160: ('Controllo dello schermo', 'Impostare lo schermo a 32 bit di colore per vedere correttamente i colori.'),
    207: ('Il treno ha urtato un ostacolo sul binario. La corsa termina.', ''),
    210: ('Aggancio troppo veloce: si accosta a più di 5 km/h. La corsa termina.', ''),
    275: ('Nome con cui salvare la zona tachigrafica:', ''),
    276: ('Esiste già un file con questo nome. Sostituirlo?', ''),
    278: ('Salva zona tachigrafica', ''),
    284: ('Con il 444R le porte funzionano solo nel modo 3, che è stato scelto.', ''),
    285: ('Il mezzo di trazione del treno non si trova nel catalogo dei rotabili.',
          'Il nome del mezzo di trazione non indica la composizione: manca la parte tra parentesi.'),
    286: ('La composizione del treno non si trova tra quelle TAF del catalogo dei rotabili.', ''),
    287: ('La composizione del treno non si trova tra quelle 642 del catalogo dei rotabili.', ''),
    288: ('Il mezzo di trazione scelto non si può configurare: sono ammessi 444R, 646, TAF, 506, 426 e 642.', ''),
}

# Layout numbers in the second texts of entries 206 to 222: start values of shared drawing
# variables, which the renderers overwrite before they draw with them. The rail-top points
# start at the bottom corners of the frame, the reference points on the horizon centre.
NUMERI = {
    206: '378',  # y of the even rail-top points: the frame's bottom row
    207: '378',  # y of the points 2i: the same
    208: '190',  # y of reference point 0: the horizon
    209: '0',    # x of the even rail-top points: the left edge
    210: '600',  # x of the points 2i: the right edge
    211: '300',  # x of reference point 1: the frame's centre
    212: '0',
    213: '312',  # less the rounded entry 211: a 12-pixel station measure
    214: '1.5',
    215: '190',  # y of reference point 1: the horizon
    216: '0.75',
    217: '4',
    218: '8',
    219: '12',
    220: '16',
    221: '20',
    222: '24',
}


def testo(s):
    b = s.encode('cp1252')
    return struct.pack('<H', len(b)) + b


def main():
    dati = bytearray()
    for i in range(601):
        primo, secondo = TESTI.get(i, ('', ''))
        if i in NUMERI:
            secondo = NUMERI[i]
        dati += testo(primo) + testo(secondo)
    os.makedirs(os.path.dirname(USCITA), exist_ok=True)
    with open(USCITA, 'wb') as f:
        f.write(dati)


if __name__ == '__main__':
    main()
