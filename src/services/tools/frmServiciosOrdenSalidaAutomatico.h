#pragma once
// The departure order number of one dated service at its origin head office:
// the one the server gives next, or one typed. Exito tells whether it was stored.
//
//   auto v = RegistroVentanas::Crear("frmServiciosOrdenSalidaAutomatico", tablero);
//   v->Fijar("EmpresaServicio", e).Fijar("ServicioCodigo", s).Fijar("ServicioFecha", "dd/mm/yyyy") ...;
//   Plataforma::MostrarModal(v.get());
//   const bool guardado = v->Leer("Exito").toBool();

#include <QString>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class QRadioButton;
class fpLongInteger;

class frmServiciosOrdenSalidaAutomatico : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString EmpresaServicio MEMBER EmpresaServicio)
    Q_PROPERTY(QString ServicioCodigo MEMBER ServicioCodigo)
    Q_PROPERTY(QString ServicioFecha MEMBER ServicioFecha)
    Q_PROPERTY(QString ServicioHora MEMBER ServicioHora)
    Q_PROPERTY(QString ServicioCamino MEMBER ServicioCamino)
    Q_PROPERTY(QString ServicioLinea MEMBER ServicioLinea)
    Q_PROPERTY(QString ServicioCabeceraOrigen MEMBER ServicioCabeceraOrigen)
    Q_PROPERTY(QString ServicioNroOrdenSalidaOri MEMBER ServicioNroOrdenSalidaOri)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServiciosOrdenSalidaAutomatico(QWidget* padre = nullptr);

    QString EmpresaServicio;
    QString ServicioCodigo;
    QString ServicioFecha;  // "dd/mm/yyyy"
    QString ServicioHora;   // "hh:nn"
    QString ServicioCamino;
    QString ServicioLinea;
    QString ServicioCabeceraOrigen;
    QString ServicioNroOrdenSalidaOri;
    bool Exito = false;

    QLabel* txtServicio;
    QLabel* txtServicioFecha;
    QLabel* txtServicioHora;
    QLabel* txtServicioOrigen;
    QLabel* txtServicioLinea;
    QLabel* txtNroOrdenActual;
    QLabel* txtNroOrdenSalidaTentativo;
    QRadioButton* optNroOrdenSalidaAsigAutomatico;  // index 0, tag "A"
    QRadioButton* optNroOrdenSalidaAsigManual;      // index 1, tag "M"
    fpLongInteger* fpNroOrdenSalida;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    void CargarNroOrdenPosible();
    void ElegirTipo();
    bool ValidarNroManual();
    void Aceptar();
    void Cancelar();
    QString NroActual() const;
};
