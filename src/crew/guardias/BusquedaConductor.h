#pragma once
// The driver search of the attendance and closing windows: a company
// combo, a file-number field and the label that holds the chosen driver's
// description (file number, a blank, the name).

#include <QString>

class CuadroCombo;
class QWidget;
class Ventana;

struct BusquedaConductor {
    enum class Resultado { SinTexto, SinEmpresa, Ninguno, Uno, Elegido, Cancelado };
    Resultado Como = Resultado::SinTexto;
    QString Descripcion;   // of the driver found or chosen

    // Looks the typed file number up in the company of the combo; several
    // matches open the grid picker.
    static BusquedaConductor Buscar(Ventana* ventana, const CuadroCombo* empresa, const QString& texto);
    // The file number of a description: the text before its first blank.
    static QString LegajoDe(const QString& descripcion) { return descripcion.trimmed().section(QLatin1Char(' '), 0, 0); }
};
