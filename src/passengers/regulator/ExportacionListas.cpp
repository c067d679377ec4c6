/*
 * Builds the folder button, the two progress bars with their counts and the closing buttons that
 * the export windows share; a window calls CrearRuta and CrearAvance before it lays out Avance,
 * which only arranges controls already made.
 */
#include "ExportacionListas.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

void ExportacionListas::CrearRuta(const QString& texto)
{
    cmdRuta = Control<QPushButton>("cmdRuta", texto);
    cmdRuta->setToolTip(QStringLiteral("Indicar carpeta destino"));
}

void ExportacionListas::CrearAvance()
{
    BarServicios = Control<QProgressBar>("BarServicios");
    BarPasajeros = Control<QProgressBar>("BarPasajeros");
    for (QProgressBar* barra : {BarServicios, BarPasajeros}) {
        // A range of 0 to 1 at value 0 shows an empty bar, where Qt draws 0 to 0 as a busy one.
        barra->setRange(0, 1);
        barra->setValue(0);
        barra->setTextVisible(false);
    }
    lblCantidadServicios = Control<QLabel>("lblCantidadServicios");
    lblCantidadPasajeros = Control<QLabel>("lblCantidadPasajeros");
    cmdExportar = Control<QPushButton>("cmdExportar", QStringLiteral("&Exportar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    connect(cmdExportar, &QPushButton::clicked, this, [this] { Exportar(); });
}

Formulario::Elemento ExportacionListas::Avance() const
{
    return Formulario::Campos(
        {{"Servicios", BarServicios, lblCantidadServicios}, {"Pasajeros", BarPasajeros, lblCantidadPasajeros}});
}

void ExportacionListas::MostrarCantidades(const ArchivosListas::Resumen& resumen, int elegidos)
{
    // Two files written for five services ticked read "2 de 5".
    lblCantidadServicios->setText(QStringLiteral("%1 de %2").arg(resumen.archivos).arg(elegidos));
    lblCantidadPasajeros->setText(QString::number(resumen.pasajeros));
}

#include "moc_ExportacionListas.cpp"
