#pragma once
// "Guardia": one guard shift added, modified or consulted: company, traffic
// office, code, description, start and end (the end proposed from the
// start and the standard length) and its ordered drivers with their
// attendance and closing. The save sends the header and then one checked
// call per changed driver; "Historial" shows its changes and "Imprimir"
// prints it.

#include <QDateTime>

#include "EditorCabeceraGuardia.h"

class fpDateTime;

class frmGuardiasABM : public EditorCabeceraGuardia {
    Q_OBJECT
    Q_PROPERTY(int GuardiaId MEMBER GuardiaId)
    Q_PROPERTY(QString FechaDesde MEMBER FechaDesde)
    Q_PROPERTY(QString FechaHasta MEMBER FechaHasta)
public:
    explicit frmGuardiasABM(QWidget* padre = nullptr);
    ~frmGuardiasABM() override;

    int GuardiaId = 0;
    QString FechaDesde, FechaHasta;

    fpDateTime* txtFechaDesde;
    fpDateTime* txtFechaHasta;
    QPushButton* cmdIgual;
    QPushButton* cmdImprimir;

    enum Columna { ColEmpresa = 1, ColLegajo, ColEmpleado, ColAsistencia, ColCierre, ColFlag, ColOrden };

    bool Design() override;
    void CargarDatosIniciales() override;
    bool ValidarGuardia();
    // False when the window stays open (refused, or some driver not saved).
    bool GrabarGuardia();
    void MostrarHistorial();
    void ImprimirGuardia();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    int& Id() override { return GuardiaId; }
    Llamada LlamadaCabecera(bool alta, const QString& codigo, const QString& oficina) const override;
    void CabeceraGrabada() override;

private:
    void FinAutomatico();
    void FinesBlancos();

    QString m_fechaFinRecordada, m_horaFinRecordada, m_fechaDesdeRecordada;
    QDateTime m_ultimoInicio;
    bool m_disenioAplicado = false;
};
