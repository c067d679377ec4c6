#pragma once
// "Agregar Comentario a todos los Boletos": one comment for every ticket of
// the company from one day to another. The server refuses a range that
// overlaps a comment in force and names that comment; the dialog then stays
// open with what was typed.

#include "ui/Ventana.h"

class CuadroTexto;
class QGroupBox;
class QLabel;
class QPushButton;
class fpDateTime;

class frmBoletoComentarioAlta : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmBoletoComentarioAlta(QWidget* padre = nullptr);

    QString Empresa;

    QGroupBox* fraFechas;
    fpDateTime* txtDesde;
    fpDateTime* txtHasta;
    QGroupBox* fraComentario;
    QLabel* L_Coment;
    CuadroTexto* txtComentario;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // True when the comment was added (the dialog closes).
    bool Aceptar();

protected:
    bool Form_Load() override;
};
