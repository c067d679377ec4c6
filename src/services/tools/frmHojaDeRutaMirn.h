#pragma once
// The route-sheet print dialog of the layouts 3, 7, 39 and 40: the service,
// the ordering (by seat, by stop) and the expense settlement with its
// advance; "Aceptar" prints the layout on the report control given, as
// often as asked. An empty positioning run prints by seat only.
//
//   NEEDED::MostrarHojaDeRutaMirn(control, empresa, servicio, "dd/mm/yyyy hh:nn", "Trafico", vacio, modelo);

#include <QPointer>
#include <QString>
#include <QStringList>

#include "ui/Ventana.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class fpDoubleSingle;
namespace Plataforma {
class ControlReporte;
}

class frmHojaDeRutaMirn : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(bool VacioLinea MEMBER VacioLinea)
    Q_PROPERTY(QString Llama MEMBER Llama)
    Q_PROPERTY(QObject* oCrystal READ Crystal WRITE SetCrystal)
    Q_PROPERTY(qint16 ModeloId MEMBER ModeloId)
public:
    explicit frmHojaDeRutaMirn(QWidget* padre = nullptr);

    QString Empresa;
    QString Servicio;
    QString Fecha;  // "dd/mm/yyyy hh:nn"
    bool VacioLinea = false;
    QString Llama;
    qint16 ModeloId = 7;

    QObject* Crystal() const { return m_crystal; }
    void SetCrystal(QObject* control) { m_crystal = control; }

    // The report file of a layout; empty for a layout the dialog does not print.
    static QString ArchivoDeModelo(int modelo);
    // The report's stored-procedure parameters and formulas, by index, as
    // the options and the advance give them.
    struct Impresion {
        QStringList Parametros;
        QStringList Formulas;
    };
    Impresion ArmarImpresion() const;

    QGroupBox* fraServicio;
    QLabel* lblServicio;
    QLabel* lblFecha;
    QLabel* lblEmpresa;
    QGroupBox* fraImpresion;
    QCheckBox* chkOrdenAsientos;
    QCheckBox* chkOrdenParada;
    QCheckBox* chkRendicionGastos;
    QLabel* lblAnticipo;
    fpDoubleSingle* fpImporte;
    QGroupBox* fraImprimirVacioL;
    QWidget* SSFrame3;
    QPushButton* B_Aceptar;
    QPushButton* B_Cancelar;
    QWidget* panFondo;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    bool ValidarFormasImpresion();
    void ImprimirSegunModelo();

    QPointer<QObject> m_crystal;
};
