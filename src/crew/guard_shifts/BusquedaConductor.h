#pragma once
// The driver search of the attendance and closing windows: a company
// combo, a file-number field and the label that holds the chosen driver's
// description (file number, a blank, the name).

#include <QString>
#include <functional>

class CuadroCombo;
class QLineEdit;
class QWidget;
class Ventana;

struct BusquedaConductor {
    enum class Resultado { SinTexto, SinEmpresa, Ninguno, Uno, Elegido, Cancelado };
    Resultado Como = Resultado::SinTexto;
    QString Descripcion;   // of the driver found or chosen

    // Looks the typed file number up in the company of the combo; several
    // matches open the grid picker.
    static BusquedaConductor Buscar(Ventana* ventana, const CuadroCombo* empresa, const QString& texto);
    // Tells what both windows tell alike: no text and no driver with the
    // number (the field then takes the focus, after sinConductor runs for the
    // latter), and no company. False for the other answers, left to the window.
    bool Avisar(QWidget* ventana, QLineEdit* legajo, const QString& texto,
                const std::function<void()>& sinConductor = {}) const;
    // The file number of a description: the text before its first blank.
    static QString LegajoDe(const QString& descripcion) { return descripcion.trimmed().section(QLatin1Char(' '), 0, 0); }
};
