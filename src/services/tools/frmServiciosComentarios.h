#pragma once
// The messages of one dated service for its crew: the list, a new message
// for every departure of the service code over a range of days, whether a
// message goes on the route sheet, and the route sheet's header comment.
// Exito tells the board whether a message was added or changed.
//
//   auto v = RegistroVentanas::Crear("frmServiciosComentarios", tablero);
//   v->Fijar("Empresa", e).Fijar("Servicio", s).Fijar("Fecha", "mm/dd/yyyy hh:mm") ...;
//   v->Design();
//   Plataforma::MostrarModal(v.get());

#include <QDateTime>
#include <QString>
#include <memory>

#include "ui/Ventana.h"

class ClsAplicacion;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class fpText;
class frmServiciosComentariosAlta;
class vaSpread;

class frmServiciosComentarios : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QObject* apl MEMBER apl)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Agencia MEMBER Agencia)
    Q_PROPERTY(QString AgenciaDescripcion MEMBER AgenciaDescripcion)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmServiciosComentarios(QWidget* padre = nullptr);

    QObject* apl = nullptr;
    QString Empresa;
    QString Servicio;
    QString Agencia;
    QString AgenciaDescripcion;
    QString Fecha;  // "mm/dd/yyyy hh:mm", month first
    bool Exito = false;

    // Loads the list; called before the show and after every add or change.
    bool Design() override;

    vaSpread* griComentarios;
    QPlainTextEdit* txtComentario;
    fpText* txtAgenciaDes;
    QPushButton* cmdAlta;
    QPushButton* cmdModificar;
    QPushButton* cmdCabecera;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    ClsAplicacion* App() const;
    QDateTime Salida() const;
    int Columna(const QString& titulo) const;
    void MostrarComentario(int fila);
    void DecidirCabecera();
    std::unique_ptr<frmServiciosComentariosAlta> DialogoComentario(const QString& accion);
    void MostrarDialogoComentario(frmServiciosComentariosAlta& alta);
    void AgregarComentario();
    void ModificarComentario();
    void AbrirCabecera();
};
