#pragma once
// Which of the staff assigned to a dated service get a trip reimbursement:
// up to three, as driver 1, driver 2 and attendant in the grid's order.

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class vaSpread;

class frmReintegrosPTramos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(QString EmpresaC1 MEMBER EmpresaC1)
    Q_PROPERTY(QString LegajoC1 MEMBER LegajoC1)
    Q_PROPERTY(QString EmpresaC2 MEMBER EmpresaC2)
    Q_PROPERTY(QString LegajoC2 MEMBER LegajoC2)
    Q_PROPERTY(QString EmpresaAz MEMBER EmpresaAz)
    Q_PROPERTY(QString LegajoAz MEMBER LegajoAz)
    Q_PROPERTY(bool Cancelar MEMBER Cancelar)
public:
    explicit frmReintegrosPTramos(QWidget* padre = nullptr);

    QString Empresa, Servicio, Fecha;
    QString EmpresaC1, LegajoC1, EmpresaC2, LegajoC2, EmpresaAz, LegajoAz;
    // True unless a selection was taken: the close box, Alt+F4 and "Cancelar" all cancel.
    bool Cancelar = true;

    // Loads the list; true when it holds three people or fewer, whose slots
    // are then filled and the dialog need not be shown. False also when the
    // list could not be read: the caller stops.
    Q_INVOKABLE bool PersonalPorDefecto();
    // False when the staff call failed (the application showed why).
    bool CargoBien() const { return m_cargoBien; }

    QLabel* lblEmpresa;
    QLabel* lblServicio;
    QLabel* lblFecha;
    vaSpread* grdPersonal;
    QLabel* imgReintegrosEmitidos;
    QLabel* imgReintegrosImpresos;
    QPushButton* cmdSeleccionar;
    QPushButton* cmdCancelar;

    void ValidarSeleccionPersonal();

protected:
    bool Form_Load() override;

private:
    bool CargarPersonal();
    void TomarPersonal(const QList<int>& filas);
    void LimpiarSlots();

    int m_colEmpresa = -1, m_colLegajo = -1, m_colReintegros = -1, m_colIcono = -1;
    bool m_pocos = false;
    bool m_cargoBien = true;
};
