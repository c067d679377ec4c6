#pragma once
// "Exportar Listas de Pasajeros PBA": for each selected service of the
// board's last search, one ";" file with its sold tickets in the province's
// passenger-list layout, written into a folder the INI file remembers; each
// row shows its result and a summary closes the export. The board sets
// Empresa and Conexion, calls Design, shows it modally and unloads it.

#include <QString>

#include "ExportacionListas.h"
#include "ui/clsGrilla.h"

class QLabel;
class QLineEdit;

class frmListasPasajerosPBA_Exportar : public ExportacionListas {
    Q_OBJECT
    Q_PROPERTY(QString Conexion MEMBER Conexion)
public:
    explicit frmListasPasajerosPBA_Exportar(QWidget* padre = nullptr);

    QString Conexion;

    bool Design() override;
    static bool ExisteDirectorio(const QString& carpeta);
    // The file of a service: the company as three digits when it is a number, the code and the departure.
    static QString NombreArchivo(const QString& empresa, const QString& servicio, const QString& fechaServicio);

    QLabel* lblBusqueda;
    QPushButton* cmdCopiarAlPortapapeles;
    QLineEdit* txtCarpetaDestino;

    void Exportar() override;

private:
    enum Columna { Empresa_, Codigo, Fecha, Hora, FechaLlegada, FechaServicio, Ori, Des, TServLegal, Resultado, Res,
                   CantidadColumnas };
    void CargarServicios();
    void BuscarColumnas();
    void FormatearGrilla();
    void LeerCarpetaDestino();
    void GuardarCarpetaDestino();
    void cmdRuta_Click();
    void chkExportaTodos_Click();
    void DesmarcarTodosSiFalta();
    // The folder checks of the export and the picker; false after the message.
    bool CarpetaValida(bool vaciaEsError);
    QString Texto(Columna c, int fila) const;
    void Poner(Columna c, int fila, const QString& texto);
    void MostrarResultados(int exportados, int seleccionados, const ArchivosListas::Resumen& resumen);

    int m_col[CantidadColumnas] = {};
    clsGrilla m_busqueda;
};
