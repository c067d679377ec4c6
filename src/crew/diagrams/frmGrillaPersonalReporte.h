#pragma once
// "Impresión": the staff diagram report for the diagram's range, listed by
// pair, by surname or by file number, for everybody or for a range of file
// numbers or of surnames. Opened modally by the staff diagram with FechaDesde
// and FechaHasta; it writes nothing and returns nothing. Aceptar prints and
// leaves it open for another print.

#include <QDate>
#include <QStringList>

#include "ui/Ventana.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

class frmGrillaPersonalReporte : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString EmpresaSeleccionada MEMBER EmpresaSeleccionada)
    Q_PROPERTY(QDate FechaDesde MEMBER FechaDesde)
    Q_PROPERTY(QDate FechaHasta MEMBER FechaHasta)
public:
    explicit frmGrillaPersonalReporte(QWidget* padre = nullptr);

    QString EmpresaSeleccionada;   // the diagram's company, the combo's full text
    QDate FechaDesde, FechaHasta;

    QRadioButton* optOrdenPareja;
    QRadioButton* optOrdenApellido;
    QRadioButton* optOrdenLegajo;
    QRadioButton* Option1;
    QRadioButton* optBusquedaLegajo;
    QLineEdit* txtLegajoDesde;
    QLineEdit* txtLegajoHasta;
    QRadioButton* optBusquedaApellido;
    QLineEdit* txtApellidoDesde;
    QLineEdit* txtApellidoHasta;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // The report's procedure parameters 0 to 7 for the options as they stand.
    QStringList Parametros() const;
    void Imprimir();

protected:
    bool Form_Load() override;
};
