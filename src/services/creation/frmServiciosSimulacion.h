#pragma once
// The season simulation: for a date range the database simulates the
// services that the active models of a company would run; the dialog lists
// them, checks them and, on confirmation, has the database create them and
// put them on sale. The caller sets Empresa (the company combo's full text),
// Hora and CodigoTemporada, shows it modally, reads Exito after it hides and
// unloads it.

#include <QString>
#include <memory>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class QToolButton;
class clsGrilla;
class fpDateTime;
class vaSpread;

class frmServiciosSimulacion : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString CodigoTemporada MEMBER CodigoTemporada)
    Q_PROPERTY(QString Hora MEMBER Hora)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServiciosSimulacion(QWidget* padre = nullptr);
    ~frmServiciosSimulacion() override;

    QString Empresa;
    QString CodigoTemporada;   // kept, not used
    QString Hora;              // kept, not used
    bool Exito = false;

    // The least time the creation of that many services takes: the figure
    // and its unit (" segundos", " minutos", " horas").
    static QString DuracionEstimada(int filas);

    QLabel* lblFecIni;
    fpDateTime* C_FecIni;
    QLabel* lblFecFin;
    fpDateTime* C_FecFin;
    QToolButton* cmdIgual;
    QPushButton* Command3D1;
    QPushButton* Command3D3;
    QPushButton* Command3D2;
    vaSpread* GR_SimSer;
    QLabel* lblTituloBusqueda;
    QLabel* lblBusqueda;
    QToolButton* cmdCopiarAlPortapapeles;

protected:
    bool Form_Load() override;
    void showEvent(QShowEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The company's three-letter code.
    QString Codigo3() const;
    bool ValidarRango();
    void CargarGrilla();
    void CrearSimulacion();
    void PonerALaVenta();
    void Volver();
    QString Dato(const char* columna, int fila) const;
    int Columna(const char* columna) const;

    std::unique_ptr<clsGrilla> objGrilla;
    bool m_activada = false;
    bool m_inicioAvisado = false;   // the start left without a date was reported
};
