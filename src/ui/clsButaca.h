#pragma once
// One cell of a seat map: a numbered seat (its text is a number) or a placed
// item or label, at a row and column of a deck.

#include <QString>
#include <QtGlobal>

class clsButaca {
public:
    QString Texto;          // the seat number, or the item's text
    QString Color;          // as the designer stored it; "255" marks a placed item
    qint32 Columna = 0;     // from 1
    qint32 Fila = 0;        // from 1
    QString Piso;           // "A" upper or only deck; any other value the lower deck
    qint32 ColorLetra = 0;  // text colour of a seat: its class's colour (Windows number)
    QString Calidad;        // class of a seat
    double Tarifa = 0;

    // A text that reads as a number makes the cell a seat.
    static bool EsNumeroDeButaca(const QString& texto);
    bool EsButaca() const { return EsNumeroDeButaca(Texto); }
    bool EsElemento() const { return Color.trimmed() == QLatin1String("255"); }
};
