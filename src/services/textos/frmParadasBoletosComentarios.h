#pragma once
// "Comentarios en el Boleto segun el Embarque": the company's stops with the
// comment printed on the tickets that board at each, and the box that edits
// the comment of the stop chosen (250 characters, of which only the first
// 40 are printed unless the company's SERV_SCMA parameter is on).

#include "ui/Ventana.h"

class CuadroTexto;
class QLabel;
class QPushButton;
class QTimer;
class clsGrilla;
class vaSpread;

class frmParadasBoletosComentarios : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmParadasBoletosComentarios(QWidget* padre = nullptr);
    ~frmParadasBoletosComentarios() override;

    static constexpr int LargoComentario = 250;

    QString Empresa;

    vaSpread* griParadas;
    QLabel* lblComentarios;
    CuadroTexto* txtComentario;
    QLabel* lblCaracteres;
    QLabel* lblMensajeCaracteres;
    QTimer* tmrCaracteres;
    QPushButton* cmdGrabar;
    QPushButton* cmdSalir;
    QPushButton* cmdCopiarAlPortapapeles;
    QLabel* Label7;
    QLabel* lblBusqueda;

    bool Design() override;
    void CargarGrillaParadas();
    void ActualizarContador();
    // False when the save failed: the edit and its mark stay.
    bool GrabarComentario(bool preguntar);
    bool Modificado() const { return m_modificado; }
    int FilaActual() const { return m_filaActual; }
    int SwitchSCMA() const { return m_scma; }
    int ContadorParpadeo() const { return m_parpadeo; }
    void tmrCaracteres_Timer();

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void CargarComentario(int fila);
    void ElegirColumna(int col);
    void Ordenar(int col);
    void FilaDejada(int fila, int nuevaFila, bool* cancelar);

    std::unique_ptr<clsGrilla> m_buscador;
    bool m_modificado = false;
    bool m_mostrando = false;
    int m_filaActual = 0;
    int m_scma = 0;
    int m_parpadeo = 0;
};
