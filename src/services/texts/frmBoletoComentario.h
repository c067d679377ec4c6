#pragma once
// "Comentarios en todos los Boletos": the comments the sales module prints on
// every ticket of the company over a range of days; new ones are added in
// frmBoletoComentarioAlta, and a comment that no longer applies is removed.

#include "ui/Ventana.h"

class CuadroTexto;
class ListaCatalogo;
class QCheckBox;
class QLabel;
class QPushButton;
class vaSpread;

class frmBoletoComentario : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmBoletoComentario(QWidget* padre = nullptr);
    ~frmBoletoComentario() override;

    QString Empresa;

    vaSpread* griComentarios;
    QLabel* Label7;
    QLabel* lblBusqueda;
    QLabel* Label1;
    CuadroTexto* txtComentario;
    QCheckBox* chkAnulados;
    QPushButton* cmdAlta;
    QPushButton* cmdBaja;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdSalir;

    bool Design() override;
    void CargarComentarios();
    void EliminarComentario();
    // The list read again after a command, the same comment chosen (or none).
    void ReleerComentarios();
    void Agregar();

protected:
    bool Form_Load() override;

private:
    void MostrarComentario(int fila);

    ListaCatalogo* Lista;
};
