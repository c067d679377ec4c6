#pragma once
// "Exportar Listado Pasajeros CNRT": for each service of the board's last
// search that the user ticks, one ";" file with its passenger list in the
// national regulator's layout (the trip with its typed remark, then one line
// per passenger), written into the chosen folder. Opened modally by the
// services-on-sale board with Empresa (its company combo text) and Conexion
// (the key of its stored search).

#include <QString>

#include "ExportacionListas.h"

class QLineEdit;

class frmListadoPasajerosCNRT : public ExportacionListas {
    Q_OBJECT
    Q_PROPERTY(qint64 Conexion MEMBER Conexion)
public:
    explicit frmListadoPasajerosCNRT(QWidget* padre = nullptr);

    qint64 Conexion = 0;

    QLineEdit* txtCarpetaSalida;

    void Exportar() override;
    // The file of a grid row: its number, the service code and the departure.
    static QString NombreArchivo(int fila, const QString& servicio, const QDateTime& salida);

protected:
    bool Form_Load() override;

private:
    void CargarServicios();
    void FormatearGrilla();
    void chkExportaTodos_Click();
    void cmdRuta_Click();
    // One ticked row's file, counted in the summary; false when the export
    // must stop there.
    bool ExportarFila(int fila, ArchivosListas::Resumen& resumen);
};
