#pragma once
// Inactivates a journey with a comment; Exito tells the journey list
// whether the server accepted it.

#include <QString>

#include "ui/Ventana.h"

class QLabel;
class QPushButton;
class fpText;

class frmRecorridosAnular : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(bool Exito READ GetExito)
public:
    explicit frmRecorridosAnular(QWidget* padre = nullptr);

    QString Empresa;
    QString Codigo;
    bool GetExito() const { return Exito; }

    QLabel* lblTitulo;
    QLabel* Label3;
    fpText* txtComentario;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    bool GrabarInactivacion();
    bool Exito = false;
};
