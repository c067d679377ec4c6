#pragma once
// The location reports by traffic agency: what is on one day at the stops of
// a traffic agency (the buses, the staff), arriving there (by destination) or
// leaving from there (by origin), for the services of one company or of all.
// The staff companies only choose the agencies offered; the service company
// goes to the report. Opened modally by the services-on-sale board with
// AgenciaTrafico (its traffic-agency combo text), which preselects the head
// office; it returns nothing. Each report window is one of these with its
// own caption, report files and title:
//
//   frmUbicacionPersonalReporte::frmUbicacionPersonalReporte(QWidget* padre)
//       : ReporteUbicacionAgencias(padre, {.Titulo = "Ubicación de Personal por Agencias de Tráfico",
//                                          .ReporteOrigen = "Personal_UbicacionAgenciaTraficoOrigen1.rpt", ...})

#include <QString>

#include "Ventana.h"

class CuadroCombo;
class QCheckBox;
class QPushButton;
class QRadioButton;
class fpDateTime;

class ReporteUbicacionAgencias : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString AgenciaTrafico MEMBER AgenciaTrafico)
public:
    struct Forma {
        QString Titulo;                         // the window's caption
        QString ReporteOrigen, ReporteDestino;  // the report files of the two views
        QString Ubicados;                       // what the report's title says is located
        bool OrigenElegido = true;              // the origin view shown chosen at load
        bool CabeceraOmitida = false;           // the head offices' first argument left out (else NULL)
    };

    QString AgenciaTrafico;

    void Imprimir();
    int MostradoPor() const { return m_muestra; }
    bool TodasEmpresasServicio() const { return m_todasEmpresasServicio; }

    CuadroCombo* cmbEmpresas;
    QPushButton* cmdSeleccionarEmpresas;
    QCheckBox* chkTodasEmpresas;
    CuadroCombo* cmbAgenciasTrafico;
    QPushButton* cmdSeleccionarAgencias;
    CuadroCombo* cboCabeceradeTrafico;
    QPushButton* cmdSeleccionarAgenciaCabeceraTrafico;
    CuadroCombo* cmbEmpresa;
    QPushButton* cmdEmpresaSeleccionar;
    QCheckBox* chkTodasEmpresa;
    fpDateTime* fpFecha;
    QRadioButton* Muestra[2]; // 0 origin, 1 destination
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;

protected:
    ReporteUbicacionAgencias(QWidget* padre, const Forma& forma);
    bool Form_Load() override;

private:
    void CargarAgencias();
    void TodasEmpresasCambiada();
    void TodasEmpresaCambiada();

    Forma m_forma;
    int m_muestra = 0;
    bool m_todasEmpresasServicio = false;
};
