#pragma once
// "Comentarios a Boletos": the announcement proposed for a service code just
// created from another, offered for review when the company asks for it;
// accepted unchanged nothing is saved, changed it is copied to the new code
// or replaces the code's own. Driven by SetearSeAnunciaA.

#include "ui/Ventana.h"

class CuadroTexto;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmServiciosComentariosBoletos : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Servicio1 MEMBER Servicio1)
    Q_PROPERTY(QString Servicio2 MEMBER Servicio2)
    Q_PROPERTY(int EmpresaId MEMBER EmpresaId)
    Q_PROPERTY(bool Doble MEMBER Doble)
public:
    explicit frmServiciosComentariosBoletos(QWidget* padre = nullptr);

    static constexpr int LargoAnuncio = 100;

    QString Empresa;
    QString Servicio1;
    QString Servicio2;
    int EmpresaId = 0;
    bool Doble = false;

    QLabel* Label106;
    QLineEdit* txtEmpresa;
    QLabel* lblTitulo_0;
    QLineEdit* txtServicio;
    QLabel* LA_servi;
    CuadroTexto* txtComentario;
    QFrame* fraBotonesSimple;
    QPushButton* cmdAceptarSimple;
    QPushButton* cmdCancelarSimple;
    QWidget* fraDerecha;
    QLabel* Label10;
    QLineEdit* txtEmpresa2;
    QLabel* lblTitulo_10;
    QLineEdit* txtServicio2;
    QLabel* Label1;
    CuadroTexto* txtComentario2;
    QFrame* fraBotonesDoble;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // Loads the proposal for the new code (or codes) and, when there is one,
    // shows the dialog modally; returns when it is closed. The code the new
    // service was made from takes no part.
    Q_INVOKABLE void SetearSeAnunciaA(const QString& empresa, const QString& servicioOrigen, const QString& servicio1,
                                      const QString& servicio2, bool doble);
    // The window loaded for Empresa, Servicio1 (and Servicio2 when Doble),
    // its halves laid out and the proposal read; true when there is one.
    bool Design() override;

    bool Cambiado1() const { return m_cambiado[0]; }
    bool Cambiado2() const { return m_cambiado[1]; }

private:
    // True when something was proposed.
    bool CargarAnuncio();
    void MarcarCambios();
    bool HayCambiosSinGuardar() const override { return m_cambiado[0] || m_cambiado[1]; }
    void GrabarAnuncios();
    void SalirSinGrabar();
    // False when the server did not take it.
    bool GrabarAnuncio(int caja, const QString& servicio, const QString& texto);

    QString m_propuesto[2];
    int m_id[2] = {-1, -1};
    bool m_cambiado[2] = {false, false};
    bool m_cargando = false;
};
