#pragma once
// What the two passenger-list exports share: the company they are opened
// for, the services' grid with its "Exportar Todos" box, the destination
// folder with its picker button, the services' and passengers' progress
// with the counts of the last export under them, and "&Exportar" and
// "&Volver".

#include <QString>

#include "ArchivosListas.h"
#include "ui/Formulario.h"
#include "ui/Ventana.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class vaSpread;

class ExportacionListas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    QString Empresa;

    vaSpread* grdServicios = nullptr;
    QCheckBox* chkExportaTodos = nullptr;
    QPushButton* cmdRuta = nullptr;
    QProgressBar* BarServicios = nullptr;
    QProgressBar* BarPasajeros = nullptr;
    // What the last export wrote: files of the services chosen, passengers.
    QLabel* lblCantidadServicios = nullptr;
    QLabel* lblCantidadPasajeros = nullptr;
    QPushButton* cmdExportar = nullptr;
    QPushButton* cmdVolver = nullptr;

    virtual void Exportar() = 0;

protected:
    using Ventana::Ventana;

    // The folder's picker button, captioned as the window has it.
    void CrearRuta(const QString& texto);
    // The progress bars, empty, their counts, and the two buttons;
    // "&Exportar" exports.
    void CrearAvance();
    // The bars with their counts, as two rows of fields.
    Formulario::Elemento Avance() const;
    void MostrarCantidades(const ArchivosListas::Resumen& resumen, int elegidos);
};
