#pragma once
// Annuls a service model with a comment (Opcion 0), or shows the comment it
// was annulled with (Opcion 2). The caller reads Exito and unloads it.

#include <QString>

#include "ui/Ventana.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmModelosAnular : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Comentario MEMBER Comentario)
    Q_PROPERTY(qint32 Opcion MEMBER Opcion)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmModelosAnular(QWidget* padre = nullptr);

    QString Empresa;
    QString Codigo;
    QString Comentario;
    qint32 Opcion = 0;   // 0 annul, 2 show the comment
    bool Exito = false;

    QLabel* lblTitulo;
    QLabel* lblComentario;
    QPlainTextEdit* txtComentario;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    void Aceptar();
};
