#pragma once
// The add and change dialog of a service's messages: an add goes to every
// departure of the service code from one day to another; a change touches
// only whether the message goes on the route sheet. Exito tells whether it saved.
//
//   auto v = std::make_unique<frmServiciosComentariosAlta>(this);
//   v->Empresa = e; v->Servicio = s; v->Fecha = salida.date(); v->Accion = "1";
//   v->Design();
//   Plataforma::MostrarModal(v.get());

#include <QDate>
#include <QString>

#include "ui/Ventana.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class fpDateTime;
class fpText;

class frmServiciosComentariosAlta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* apl MEMBER apl)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QString AgenciaDescripcion MEMBER AgenciaDescripcion)
    Q_PROPERTY(QDate Fecha MEMBER Fecha)
    Q_PROPERTY(QString Accion MEMBER Accion)
    Q_PROPERTY(QString Orden MEMBER Orden)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServiciosComentariosAlta(QWidget* padre = nullptr);

    static constexpr int kLargoComentario = 250;

    QObject* apl = nullptr;
    QString Empresa;
    QString Servicio;
    QString Agencia;
    QString AgenciaDescripcion;
    QDate Fecha;
    QString Accion;  // "1" add, "0" change
    QString Orden;   // the message's order number, for a change
    bool Exito = false;

    bool Design() override;

    fpText* txtComentario;
    fpText* txtAgenciaDes;
    QGroupBox* fraFechas;
    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdIgual;
    QCheckBox* chkIncluir;
    QPushButton* cmdAceptar;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    bool ValidarRangoFechas();
    void Aceptar();
    void Cancelar();
};
