#pragma once
// The two per-person reports of a company over a date range, for drivers,
// attendants or (hours and kilometres only) buses: the concepts per person
// and the real or agreed hours and kilometres. Twins: the same filters and
// checks, the same way of filling the report control; the second adds the
// service, value and concept choices and the bus list.

#include <QList>
#include <QString>
#include <QVariant>

#include "ui/Ventana.h"

class CuadroCombo;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class fpDateTime;
namespace Plataforma { class ControlReporte; }

class InformePersonal : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QVariant ObjetoCrystal MEMBER ObjetoCrystal)
public:
    ~InformePersonal() override;

    QVariant ObjetoCrystal;   // the report control to print with

    CuadroCombo* cmbEmpresa;
    QPushButton* cmdEmpresaSeleccionar;
    fpDateTime *fpFechaDesde, *fpFechaHasta;
    QPushButton* cmdIgual;
    QList<QRadioButton*> Entidades, Muestra, Servicio, Pactados;
    CuadroCombo *cmbConductor, *cmbAzafata, *cmbUnidad;
    QPushButton *cmdConductor, *cmdAzafata, *cmdUnidad;
    QCheckBox *chkConductoresTodos, *chkAzafatasTodas, *chkUnidadesTodas, *chkIncluirConceptos;
    QPushButton *cmdImprimir, *cmdVolver;

    // The trimmed company text of the last company item chosen.
    QString EmpresaElegida() const { return m_empresa; }
    bool ValidarDatos();
    // Fills the report control and runs it; false when a check failed.
    bool Imprimir();
    // The control the last print used.
    Plataforma::ControlReporte* Reporte() const;

protected:
    InformePersonal(QWidget* padre, const QString& titulo, bool horasKms);
    bool Form_Load() override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct Bus {
        QString Interno, Dominio, Chasis;
    };
    void EmpresaCambiada();
    void EntidadElegida(int tipo);
    void UnirPersona(CuadroCombo* combo, QPushButton* boton, QCheckBox* todos, const QString& titulo, bool desmarcaTrasElegir);

    bool m_horasKms;
    QString m_empresa;
    QList<Bus> m_unidades;
    bool m_borrado = false;
};
