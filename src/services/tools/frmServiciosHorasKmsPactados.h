#pragma once
// The agreed hours and kilometres of the services of the board's last search:
// the board's service pre-selected, values applied to the selected rows,
// every row saved at once. It writes the board's Exito.
//
//   auto v = RegistroVentanas::Crear("frmServiciosHorasKmsPactados", tablero);
//   v->Fijar("Empresa", e).Fijar("CodigoServicio", s).Fijar("FechaServicio", "dd/mm/yyyy hh:nn");
//   Plataforma::MostrarModal(v.get());

#include <QString>
#include <memory>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class QWidget;
class clsGrilla;
class fpText;
class vaSpread;

class frmServiciosHorasKmsPactados : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString EmpresaServicio MEMBER EmpresaServicio)
    Q_PROPERTY(QString CodigoServicio MEMBER CodigoServicio)
    Q_PROPERTY(QString FechaServicio MEMBER FechaServicio)
public:
    explicit frmServiciosHorasKmsPactados(QWidget* padre = nullptr);
    ~frmServiciosHorasKmsPactados() override;

    QString Empresa;
    QString EmpresaServicio;
    QString CodigoServicio;
    QString FechaServicio;  // "dd/mm/yyyy hh:nn"

    fpText* fpHorasPactadas;
    fpText* fpKmsPactados;
    QPushButton* cmdAplicar;
    QWidget* panBusqueda;
    QLabel* lblBusqueda;
    QPushButton* cmdCopiarAlPortapapeles;
    vaSpread* grdPrincipal;
    QWidget* fraBotones;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    void CargarGrilla();
    void ConfigurarColumnasPactadas();
    void FormatearGrilla();
    void SeleccionarServicio();
    void AplicarASeleccion();
    void Aceptar();
    void GrabarCambios();
    void Cancelar();
    int Columna(const QString& titulo) const;

    std::unique_ptr<clsGrilla> m_busqueda;
};
