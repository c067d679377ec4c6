#pragma once
// "Aplicación de Plantillas de Estados": copies one state template onto
// chosen staff members for the month the staff-state calendar shows. The
// templates are listed with their states of that month, a column per day
// (the row about to be applied in inverse colours); the calendar's staff
// rows come with check boxes, those of the calendar's selected block
// ticked. "&Aceptar" writes the template's days into the calendar's grid
// for every ticked member and puts the calendar into editing; nothing
// reaches the database until the calendar saves its month.

#include <QVector>

#include "ui/Ventana.h"

class CalendarioEstados;
class QCheckBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class vaSpread;

class frmPlantillasEstadosAplicar : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(int mes MEMBER mes)
    Q_PROPERTY(int colDiaUno MEMBER colDiaUno)
public:
    explicit frmPlantillasEstadosAplicar(QWidget* padre = nullptr);

    QString Empresa;
    int Anio = 0;
    int mes = 0;
    // The calendar grid's column of day 1 of the month.
    int colDiaUno = 9;
    // The calendar the dialog writes into.
    CalendarioEstados* FormLlamador = nullptr;

    int PrimeraColumnaDia = 0, UltimaColumnaDia = 0;
    // The staff list's row n is the calendar's row n + DesplazamientoFilas.
    int DesplazamientoFilas = 0;
    // The description of the state of each template day cell, by row and column.
    QVector<QVector<QString>> DescripcionesEstados;

    QLabel* lblEmpresa;
    QLabel* lblMes;
    QLabel* lblAnio;
    vaSpread* grdPlantillas;
    vaSpread* grdPersonal;
    QCheckBox* chkPlantillasMes;
    QFrame* panBusqueda;
    QLabel* lblBusqueda;
    QProgressBar* ProgressBar;
    QFrame* SSFrameBotones;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The load runs it once.
    bool Design() override { return Cargar(); }
    void FormatearGrillaPlantillas();
    // Fills the staff list from the calendar's grid: those columns, from that row.
    void CargarGrillaPersonal(int colEmpresa, int colLegajo, int colNombre, int primeraFila);
    bool ValidarSeleccion();
    // Lists the days of other states the template would replace and asks; true when there are none or on Yes.
    bool ConfirmarReemplazos();
    void AplicarPlantilla();

protected:
    bool Form_Load() override;

private:
    void CargarEstadosPlantillas();
    int BuscarFilaPlantilla(const QString& id) const;
    void InvertirFila(int fila);
    bool PlantillaSinEstados(int fila) const;
    void FiltrarMes();
    void TeclaPersonal(int* codigo);
    void OcultarBusqueda();

    // The states' own colours, by row and column (the active row is drawn inverted).
    QVector<QVector<qint64>> m_colores;
    int m_filaActiva = 0;
    QString m_busqueda;
};
